#include "platform/desktop/DesktopPush.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
}

} // namespace

DesktopPush::DesktopPush(const QDir& folder, std::optional<QJsonValue> launchPayload)
    : m_folder(folder)
    , m_launchPayload(std::move(launchPayload))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesktopPush::readInbox);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DesktopPush::readInbox);
}

void DesktopPush::start(const QString&, const QString&)
{
    if (m_folder.mkpath(m_folder.absoluteFilePath("inbox")))
        m_watcher.addPath(m_folder.filePath("inbox"));
    readInbox();
    if (m_launchPayload)
        emit resumedFromNotification(*m_launchPayload);
}

void DesktopPush::setTags(const QMap<QString, QString>& tags)
{
    QSaveFile file(m_folder.filePath("tags.json"));
    QJsonObject kept = readJson(file.fileName()).object();
    for (const auto& [name, value] : tags.asKeyValueRange())
        kept.insert(name, value);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(kept).toJson());
        file.commit();
    }
}

void DesktopPush::readInbox()
{
    const QFileInfoList files = QDir(m_folder.filePath("inbox")).entryInfoList({"*.json"}, QDir::Files);
    for (const QFileInfo& file : files) {
        // A file that is not whole yet is read again when more of it has been written.
        if (!m_watcher.files().contains(file.filePath()))
            m_watcher.addPath(file.filePath());
        const QJsonDocument payload = readJson(file.filePath());
        if (!payload.isNull() && QFile::remove(file.filePath()))
            emit foregroundNotification(payload.object());
    }
}
