#include "platform/Dialogs.h"

void Dialogs::tell(const QString& title, const QString& message)
{
    if (isSupported())
        show({title, message, {"Dismiss"}}, [](int) {});
}

void Dialogs::ask(const Dialog& dialog, QObject* owner, std::function<void()> accepted)
{
    if (!isSupported())
        return;
    const auto lastButton = dialog.buttons.size() - 1;
    show(dialog, [lastButton, owner = QPointer(owner), accepted = std::move(accepted)](int button) {
        if (owner && button == lastButton)
            accepted();
    });
}
