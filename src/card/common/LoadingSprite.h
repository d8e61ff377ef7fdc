#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class DBModel;

/// What the overlay says that covers the screen while a request or a synchronisation is under way.
class LoadingSprite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its owner")
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)
    Q_PROPERTY(bool isSync READ isSync CONSTANT)

public:
    /// The overlay of a request.
    explicit LoadingSprite(QString message);
    /// The overlay of a synchronisation, which can be cancelled.
    explicit LoadingSprite(DBModel& model, QString message = "Initializing...");

    bool isSync() const { return m_model != nullptr; }
    void changeMsg(const QString& message);
    Q_INVOKABLE void cancel();

signals:
    void messageChanged();
    /// The first press of Cancel.
    void cancelSyncButton();

private:
    DBModel* m_model = nullptr;
    QString m_message;
    bool m_isCancelled = false;
};
