/*
 * Collects pictures and atlas descriptions in a queue, loads them through background jobs,
 * downloads or the worker, and files the results by name. loadQueue() empties the queue and passes
 * each asset to load() or check(), which report to a shared counter; the last report answers the
 * request. Results go through whenActive(), which parks them during deactivation, before hold()
 * stores and announces them. A mutex guards the texture table alone; the queue, the downloads and
 * the parked steps have no lock and must stay on one thread.
 */
#include "pictures/MyAssetManager.h"

#include "pictures/Background.h"
#include "pictures/PictureCodec.h"
#include "pictures/WorkerLink.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcAssets, "guide.assets", QtWarningMsg)

bool isAtlasDescription(const QUrl& address)
{
    return address.isLocalFile() && address.path().endsWith(u".xml");
}

Textures cutAtlasFile(const QString& descriptionPath, const QImage& sheet)
{
    QFile description(descriptionPath);
    return description.open(QIODevice::ReadOnly) ? cutAtlas(description.readAll(), sheet) : Textures();
}

} // namespace

void MyAssetManager::enqueue(const QUrl& address, const QString& name, int maxWidth)
{
    // The width belongs to the whole entry, so the last call for a name decides it, whichever of
    // the two addresses it brings.
    queued(address, name).maxWidth = maxWidth;
}

void MyAssetManager::enqueueOnDemand(const QString& path)
{
    queued(QUrl::fromLocalFile(path), {}).isOnDemand = true;
}

MyAssetManager::Asset& MyAssetManager::queued(const QUrl& address, const QString& name)
{
    // Only the last extension is dropped: "map.v2.png" is called "map.v2" here, while
    // textureName() would give "map".
    const QString key = name.isEmpty() ? QFileInfo(address.fileName()).completeBaseName() : name;
    // One entry for each name is what pairs "menu.xml" with "menu.png", in either order. A second
    // picture of the same name replaces the address of the first.
    auto asset = std::ranges::find(m_queue, key, &Asset::name);
    if (asset == m_queue.end())
        asset = m_queue.insert(asset, Asset{key});
    (isAtlasDescription(address) ? asset->description : asset->picture) = address;
    // The reference points into m_queue, so it must be used before anything else is enqueued.
    return *asset;
}

Request<QStringList> MyAssetManager::loadQueue()
{
    struct Progress
    {
        qsizetype remaining = 0;
        QStringList failures;
    };

    const Responder<QStringList> responder;
    const QList<Asset> assets = std::exchange(m_queue, {});
    // Without assets nothing would ever count down to the answer, so it is given at once.
    if (assets.isEmpty())
        responder.answer({});

    const auto progress = std::make_shared<Progress>(Progress{assets.size()});
    // Must be called exactly once for each asset, with an empty address for success. With three
    // assets, one of them failing, the counter runs 3, 2, 1, 0 and the answer lists one failure.
    const Done done = [progress, responder](const QUrl& failed) {
        if (!failed.isEmpty()) {
            qCDebug(lcAssets) << "Cannot load" << failed;
            progress->failures.append(failed.toString(QUrl::PreferLocalFile));
        }
        if (--progress->remaining == 0)
            responder.answer(progress->failures);
    };
    for (const Asset& asset : assets) {
        if (asset.isOnDemand)
            check(asset, done);
        else
            load(asset, done);
    }
    return responder.request();
}

void MyAssetManager::load(const Asset& asset, const Done& done)
{
    // No textures at all count as a failure, which is then blamed on the given source. The step
    // captures copies, so it can wait for reactivation after the load itself has returned.
    const auto finish = [this, done](const Textures& textures, const QUrl& source) {
        whenActive([=, this] {
            for (auto texture = textures.begin(); texture != textures.end(); ++texture)
                addTexture(texture.key(), texture.value());
            done(textures.isEmpty() ? source : QUrl());
        });
    };

    // A packaged atlas is decoded and cut in one job, which need not wait for the UI thread in between.
    if (!asset.description.isEmpty() && asset.picture.isLocalFile() && !(m_worker && m_worker->isReady())) {
        // The pair carries the address to blame: the sheet if that cannot be decoded, otherwise
        // the description, which is reported only if cutting yields nothing.
        inBackground(this, [asset] {
            const QImage sheet = decodePictureFile(asset.picture.toLocalFile(), asset.maxWidth);
            return sheet.isNull()
                       ? std::pair(asset.picture, Textures())
                       : std::pair(asset.description, cutAtlasFile(asset.description.toLocalFile(), sheet));
        }).then(this, [finish](const std::pair<QUrl, Textures>& cut) { finish(cut.second, cut.first); });
        return;
    }

    loadRawAsset(asset.picture, asset.maxWidth).then(this, [this, asset, finish](const QImage& picture) {
        if (picture.isNull()) {
            finish({}, asset.picture.isEmpty() ? asset.description : asset.picture);
        } else if (asset.description.isEmpty()) {
            finish({{asset.name, picture}}, asset.picture);
        } else {
            // The description is a local file even if the sheet came from the web or the worker,
            // so it is read and cut off the UI thread.
            inBackground(this, [path = asset.description.toLocalFile(), picture] {
                return cutAtlasFile(path, picture);
            }).then(this, [asset, finish](const Textures& textures) { finish(textures, asset.description); });
        }
    });
}

void MyAssetManager::check(const Asset& asset, const Done& done)
{
    const auto checking =
        inBackground(this, [path = asset.picture.toLocalFile()] { return HeldPicture::inFile(path); });
    checking.then(this, [=, this](const HeldPicture& texture) {
        whenActive([=, this] {
            // The trial decoding leaves the size empty if the file is corrupt. Such a file is
            // reported and never held.
            const bool isSound = !texture.size().isEmpty();
            if (isSound)
                hold(asset.name, texture);
            done(isSound ? QUrl() : asset.picture);
        });
    });
}

Request<QImage> MyAssetManager::loadRawAsset(const QUrl& address, int maxWidth)
{
    if (m_worker && m_worker->isReady()) {
        const Responder<QImage> responder;
        // An answer that cannot be turned into an image becomes a null picture, which load()
        // reports as a failure.
        m_worker->loadAsset(address.toString(QUrl::FullyEncoded))
            .then(this, [responder](const QVariant& asset) { responder.answer(asset.value<QImage>()); });
        return responder.request();
    }
    if (address.isLocalFile())
        return inBackground(this, [=] { return decodePictureFile(address.toLocalFile(), maxWidth); });

    // Two loads that want the same picture at once share its download.
    if (const auto underWay = m_downloads.constFind(address); underWay != m_downloads.cend())
        return *underWay;
    const Request<QImage> download = m_downloader.getPicture(address);
    m_downloads.insert(address, download);
    // Registered after the insertion, so that the removal finds its entry even if it runs at once.
    // Only loads that overlap share a download; a later one asks again.
    download.then(this, [this, address] { m_downloads.remove(address); });
    return download;
}

HeldPicture MyAssetManager::find(const QString& name) const
{
    // The lock covers just the copying of the entry. getTexture() decodes a file from that copy
    // after the lock is gone, so slow decoding does not block other threads.
    const QMutexLocker lock(&m_texturesMutex);
    return m_textures.value(name);
}

void MyAssetManager::hold(const QString& name, const HeldPicture& texture)
{
    {
        // The lock ends before the signal, because a directly connected slot may look the texture
        // up and the mutex is not recursive.
        const QMutexLocker lock(&m_texturesMutex);
        m_textures.insert(name, texture);
    }
    emit textureAdded(name);
}

void MyAssetManager::removeTexture(const QString& name)
{
    const QMutexLocker lock(&m_texturesMutex);
    m_textures.remove(name);
}

void MyAssetManager::setDeactivated(bool isDeactivated)
{
    m_isDeactivated = isDeactivated;
    if (!isDeactivated) {
        // The steps are taken out first, so one that deactivates the manager again cannot disturb
        // the loop with new entries. They run in the order in which they arrived.
        for (const auto& step : std::exchange(m_heldSteps, {}))
            step();
    }
}

void MyAssetManager::whenActive(std::function<void()> step)
{
    if (m_isDeactivated)
        m_heldSteps.push_back(std::move(step));
    else
        step();
}

QString textureName(const QString& fileName)
{
    return fileName.section(u'.', 0, 0);
}
