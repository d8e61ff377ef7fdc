#pragma once

#include "platform/Push.h"

#include <QDir>
#include <QFileSystemWatcher>

#include <optional>

/// Push without a vendor: a JSON file put into the folder's "inbox" is a notification, and the tags
/// are kept in its "tags.json".
class DesktopPush : public Push
{
public:
    DesktopPush(const QDir& folder, std::optional<QJsonValue> launchPayload);

    bool isSupported() const override { return true; }
    bool areNotificationsAvailable() const override { return true; }
    void start(const QString& applicationId, const QString& senderNumber) override;
    void setTags(const QMap<QString, QString>& tags) override;

private:
    void readInbox();

    QDir m_folder;
    std::optional<QJsonValue> m_launchPayload;
    QFileSystemWatcher m_watcher;
};
