/*
 * Builds the three kinds of question on show(), which each port provides; ask() is choose() with
 * the refusal ignored.
 */
#include "platform/Dialogs.h"

void Dialogs::tell(const QString& title, const QString& message)
{
    if (isSupported())
        show({title, message, {"Dismiss"}}, [](int) {});
}

void Dialogs::ask(const Dialog& dialog, QObject* owner, std::function<void()> accepted)
{
    choose(dialog, owner, [accepted = std::move(accepted)](bool isAccepted) {
        if (isAccepted)
            accepted();
    });
}

void Dialogs::choose(const Dialog& dialog, QObject* owner, std::function<void(bool)> closed)
{
    if (!isSupported()) {
        // Runs before choose() returns, so the caller must be ready for the answer by then.
        closed(false);
        return;
    }
    const auto lastButton = dialog.buttons.size() - 1;
    // With two buttons only index 1 accepts. If the owner has gone, nothing is called, not even
    // for a refusal.
    show(dialog, [lastButton, owner = QPointer(owner), closed = std::move(closed)](int button) {
        if (owner)
            closed(button == lastButton);
    });
}
