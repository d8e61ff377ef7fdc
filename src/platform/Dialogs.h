#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

struct Dialog
{
    QString title;
    QString message;
    QStringList buttons;
};

/// The device's modal dialogs. They show one at a time, in the order asked for.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual bool isSupported() const = 0;

    /// Shows a message with the one button "Dismiss".
    void tell(const QString& title, const QString& message);
    /// Shows \a dialog and runs \a accepted if its last button closes it while \a owner still exists.
    void ask(const Dialog& dialog, QObject* owner, std::function<void()> accepted);
    /// The same for an owner that must hear of a refusal too. Without dialogs it is refused at once.
    void choose(const Dialog& dialog, QObject* owner, std::function<void(bool isAccepted)> closed);

protected:
    /// Queues \a dialog; \a closed gets the index of the button that closed it.
    virtual void show(const Dialog& dialog, std::function<void(int)> closed) = 0;
};
