#pragma once

#include "platform/Push.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>

#include <optional>

/// Push without a vendor: a JSON file put into the folder's "inbox" is a notification, and the tags
/// are kept in its "tags.json". A file in the inbox that is not a notification goes to its "rejected".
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
    void setAside(const QFileInfo& file, const char* reason);

    QDir m_folder;
    std::optional<QJsonValue> m_launchPayload;
    QFileSystemWatcher m_watcher;
    /// Reads the inbox again when a file that is not JSON yet has rested.
    QTimer m_unfinished;
};
