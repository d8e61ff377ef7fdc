/*
 * Downloads or copies pictures into one folder and writes them in the background. fetch() answers
 * from an existing file or joins a running fetch where it can; otherwise it downloads, decodes,
 * re-encodes and writes. The packaged copies go through copy(), which leaves the bytes unchanged.
 * Both ways end in writeWhole(), and pathOf() turns an unsafe name into an empty path, which is
 * refused there.
 */
#include "pictures/PictureStore.h"

#include "globals/AppConfig.h"
#include "pictures/Background.h"
#include "pictures/PictureCodec.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

Q_LOGGING_CATEGORY(lcStore, "guide.pictures.store", QtWarningMsg)

bool writeWhole(const QString& path, const QByteArray& bytes, PictureStore::IfStored ifStored)
{
    // Empty bytes are how encodeForStorage() reports failure, so a broken download never replaces
    // a stored file.
    if (path.isEmpty() || bytes.isEmpty())
        return false;
    // Checked here again because the file may have appeared since fetch() looked, and because
    // copy() has no other check.
    if (ifStored == PictureStore::IfStored::Keep && QFile::exists(path))
        return true;
    // The bytes go to a temporary file that takes the final name at commit(), so a failed write
    // leaves the old file as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

PictureStore::PictureStore(const QDir& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
{}

bool PictureStore::contains(const QString& fileName) const
{
    return QFileInfo(pathOf(fileName)).isFile();
}

QUrl PictureStore::addressOf(const QString& fileName) const
{
    return QUrl::fromLocalFile(pathOf(fileName));
}

Request<bool> PictureStore::fetch(const QUrl& source, const QString& fileName, IfStored ifStored)
{
    const Responder<bool> responder;
    const QString path = pathOf(fileName);
    const bool isStorable = !path.isEmpty() && storageFormat(fileName);
    // A name that is unsafe or has no storable format answers false, without touching the network.
    if (!isStorable || (ifStored == IfStored::Keep && contains(fileName))) {
        responder.answer(isStorable);
        return responder.request();
    }

    // The mode is part of the key, since a running Keep may leave an old file in place and so
    // cannot stand in for a Replace.
    const auto errand = std::tuple(source, path, ifStored);
    if (const auto underWay = m_fetching.find(errand); underWay != m_fetching.end())
        return underWay->second;
    // Entered before the download starts, so that even an immediate answer would find an entry to
    // erase.
    m_fetching.emplace(errand, responder.request());

    m_downloader.get(source).then(this, [=, this](const Download& download) {
        const auto writing = inBackground(this, [=] {
            return writeWhole(path, encodeForStorage(decodePicture(download.bytes), fileName), ifStored);
        });
        writing.then(this, [this, errand, responder](bool isStored) {
            // Erased before answering, so that a receiver who fetches again starts anew instead of
            // getting this finished request.
            m_fetching.erase(errand);
            responder.answer(isStored);
        });
    });
    return responder.request();
}

Request<bool> PictureStore::copyPackagedHalls(const QDir& package)
{
    QStringList fileNames;
    // If the mark is there, the list stays empty and copy() answers true.
    if (!contains(AppConfig::imageLocationArray.first().imageName)) {
        // The first picture marks the copy as done, so it goes last: an interrupted start is then made good.
        for (const AppConfig::HallPicture& hall : AppConfig::imageLocationArray)
            fileNames.prepend(hall.imageName);
    }
    return copy(package.filePath("halls"), fileNames, IfStored::Keep);
}

Request<bool> PictureStore::copyPackagedImages(const QDir& package)
{
    const QDir images(package.filePath("images"));
    return copy(images, images.entryList(QDir::Files), IfStored::Replace);
}

QString PictureStore::pathOf(const QString& fileName) const
{
    return isSafePictureName(fileName) ? m_storage.absoluteFilePath(fileName) : QString();
}

Request<bool> PictureStore::copy(const QDir& folder, const QStringList& fileNames, IfStored ifStored)
{
    QList<std::pair<QString, QString>> copies;
    for (const QString& fileName : fileNames)
        copies.append({folder.filePath(fileName), pathOf(fileName)});

    return inBackground(this, [copies, ifStored] {
        bool isComplete = true;
        for (const auto& [from, to] : copies) {
            QFile source(from);
            // One failure does not stop the rest from being copied. An empty source file counts as
            // a failure too.
            if (!source.open(QIODevice::ReadOnly) || !writeWhole(to, source.readAll(), ifStored)) {
                qCDebug(lcStore) << "Cannot copy" << from;
                isComplete = false;
            }
        }
        return isComplete;
    });
}

bool isSafePictureName(const QString& fileName)
{
    // Refuses slashes, backslashes and control characters anywhere, a leading colon, which Qt
    // reads as a resource path, and names that are empty or only dots, such as "..".
    static const QRegularExpression pathSyntax(R"([/\\\x00-\x1F]|^:|^\.*$)");
    // The database's journal files bear its name with a suffix, and some file systems ignore case.
    return !fileName.contains(pathSyntax)
           && !fileName.startsWith(AppConfig::productionDatabase, Qt::CaseInsensitive)
           && !fileName.startsWith(AppConfig::stagingDatabase, Qt::CaseInsensitive);
}
