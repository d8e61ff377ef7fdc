#include "platform/desktop/DesktopPush.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

namespace {

Q_LOGGING_CATEGORY(lcPush, "guide.push", QtWarningMsg)

/// A file that is not JSON is taken to be whole once nothing has been written to it for this long.
constexpr int WrittenMs = 2000;

QJsonDocument readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
}

/// What a push service delivers: an object, whose "extras", if it has them, hold the title and the message.
bool isNotification(const QJsonDocument& document)
{
    return document.isObject();
}

} // namespace

DesktopPush::DesktopPush(const QDir& folder, std::optional<QJsonValue> launchPayload)
    : m_folder(folder)
    , m_launchPayload(std::move(launchPayload))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DesktopPush::readInbox);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DesktopPush::readInbox);
    m_unfinished.setSingleShot(true);
    connect(&m_unfinished, &QTimer::timeout, this, &DesktopPush::readInbox);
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
        // A file that is not whole yet is read again when more of it has been written, or when it rests.
        if (!m_watcher.files().contains(file.filePath()))
            m_watcher.addPath(file.filePath());
        const QJsonDocument payload = readJson(file.filePath());
        if (isNotification(payload)) {
            if (QFile::remove(file.filePath()))
                emit foregroundNotification(payload.object());
        } else if (!payload.isNull()) {
            setAside(file, "it is not a JSON object");
        } else if (const qint64 restedMs = file.lastModified().msecsTo(QDateTime::currentDateTime());
                   restedMs >= WrittenMs) {
            setAside(file, "it is not JSON");
        } else if (!m_unfinished.isActive() || m_unfinished.remainingTime() > WrittenMs - restedMs) {
            m_unfinished.start(int(WrittenMs - restedMs) + 1);
        }
    }
}

void DesktopPush::setAside(const QFileInfo& file, const char* reason)
{
    m_watcher.removePath(file.filePath());
    // A rename never replaces a file, so each one set aside under a name already taken gets a number.
    QString aside = m_folder.filePath("rejected/" + file.fileName());
    bool isMoved = m_folder.mkpath("rejected") && QFile::rename(file.filePath(), aside);
    for (int number = 2; !isMoved && QFile::exists(aside) && QFile::exists(file.filePath()); ++number) {
        aside = m_folder.filePath(
            QString("rejected/%1-%2.%3").arg(file.completeBaseName()).arg(number).arg(file.suffix()));
        isMoved = QFile::rename(file.filePath(), aside);
    }
    qCWarning(lcPush, "%s is not a notification, since %s; it %s moved to %s",
              qUtf8Printable(file.filePath()), reason, isMoved ? "was" : "could not be",
              qUtf8Printable(aside));
}
