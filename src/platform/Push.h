#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>

/// The push-notification service.
class Push : public QObject
{
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;
    virtual bool areNotificationsAvailable() const = 0;

    virtual void start(const QString& applicationId, const QString& senderNumber) = 0;
    virtual void setTags(const QMap<QString, QString>& tags) = 0;

signals:
    /// A notification arrived while the application runs. Its custom payload can have any shape.
    void foregroundNotification(const QJsonValue& payload);
    /// The visitor opened the application by a notification.
    void resumedFromNotification(const QJsonValue& payload);
};
