/*
 * Turns an address into the bytes of a file or a download, and these into one AssetResult for the
 * callback. Both sources meet in complete(), which decodes pictures and passes other files on as
 * bytes. init() must come first, since every answer goes through the callback it stores.
 */
#include "pictures/WorkerAssetLoader.h"

#include "pictures/PictureCodec.h"

#include <QFile>
#include <QRegularExpression>

WorkerAssetLoader::WorkerAssetLoader(QObject* parent)
    : QObject(parent)
{}

void WorkerAssetLoader::init(Callback onResult, const WorkerConfiguration& configuration)
{
    m_onResult = std::move(onResult);
    m_configuration = configuration;
}

void WorkerAssetLoader::loadAsset(const QString& address)
{
    const QUrl url(address);
    if (url.isLocalFile()) {
        QFile file(url.toLocalFile());
        // A file that cannot be opened goes on as empty bytes, which complete() answers as a
        // failed load.
        complete(address, {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    } else {
        m_downloader.get(url).then(
            this, [this, address](const Download& download) { complete(address, download); });
    }
}

void WorkerAssetLoader::setDeactivated(bool isDeactivated)
{
    m_isDeactivated = isDeactivated;
    // Checked anew for each picture, so the rest stay held if the callback leads to another
    // deactivation.
    while (!m_isDeactivated && !m_deactivatedLoaders.isEmpty())
        m_onResult(m_deactivatedLoaders.takeLast());
}

void WorkerAssetLoader::complete(const QString& address, const Download& download)
{
    static const QStringList pictureExtensions{"jpg", "jpeg", "png", "gif"};

    // Only decoded pictures are held back; failures and other files are answered even while
    // deactivated.
    if (!pictureExtensions.contains(assetExtension(address, download.contentType)))
        m_onResult({address, download.bytes.isEmpty() ? QVariant() : download.bytes});
    else if (const QImage picture = decodePicture(download.bytes); picture.isNull())
        m_onResult({address, {}});
    else if (m_isDeactivated)
        m_deactivatedLoaders.append({address, picture});
    else
        m_onResult({address, picture});
}

QString assetExtension(const QString& address, const QString& contentType)
{
    static const QRegularExpression ofAddress(R"(\.([\w-]+)$)");
    static const QRegularExpression ofType(R"((?:audio|image)/([^/;\s]+))");

    // Only the path is searched, so "a.JPG?v=2" gives "jpg". The content type counts only if the
    // path has no extension; without either, the result is empty.
    const QRegularExpressionMatch match = ofAddress.match(QUrl(address).path());
    return (match.hasMatch() ? match : ofType.match(contentType)).captured(1).toLower();
}
