#include "pictures/GlobalAssetManager.h"

#include "globals/AppState.h"
#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureAddress.h"
#include "pictures/PictureCodec.h"
#include "pictures/PictureStore.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPictures, "guide.pictures", QtWarningMsg)

} // namespace

GlobalAssetManager::GlobalAssetManager(DBModel& model, RemotingQueue& remote, MyAssetManager& assets,
                                       const AppState& state, PictureStore& store, Group group)
    : m_model(model)
    , m_assets(assets)
    , m_state(state)
    , m_store(store)
    , m_group(group)
    , m_hallImageLoader(model, remote, state, store)
{
    connect(&m_hallImageLoader, &HallBGLoader::loadComplete, this, &GlobalAssetManager::loadComplete);
    connect(&m_hallImageLoader, &HallBGLoader::loadFailed, this, &GlobalAssetManager::loadComplete);
}

void GlobalAssetManager::start()
{
    // The owner may drop this object as soon as it hears of the end, so whatever can lead to that comes last.
    const auto finish = [this] {
        if (m_group == Group::All)
            m_hallImageLoader.start();
        else
            emit loadComplete();
    };
    const auto loadTexts = [this, finish] { loadGroup(m_model.getTextImages(), finish); };

    switch (m_group) {
    case Group::All:
        return loadGroup(m_model.getDrillImages(), loadTexts);
    case Group::Drill:
        return loadGroup(m_model.getDrillImages(), finish);
    case Group::Text:
        return loadTexts();
    case Group::Hall:
        return m_hallImageLoader.start();
    }
}

void GlobalAssetManager::loadGroup(const Request<Rows>& query, std::function<void()> next)
{
    query.then(this, [this, next = std::move(next)](const Rows& rows) {
        // The group is done when every load that it started is.
        const auto pending = std::make_shared<qsizetype>(1);
        const auto settled = [pending, next] {
            if (--*pending == 0)
                next();
        };
        const auto loadQueue = [this, pending, settled] {
            ++*pending;
            m_assets.loadQueue().then(this, settled);
        };
        const auto enqueueStored = [this](const QString& fileName) {
            // A stored picture never changes, and none is shown wider than the stage.
            if (!m_assets.hasTexture(textureName(fileName)))
                m_assets.enqueue(m_store.addressOf(fileName), {}, m_state.stageWidth);
        };

        for (const Row& row : rows) {
            const QString fileName = row.text("Image");
            const QUrl source = pictureAddress(m_state, PictureFolder::Images, fileName);
            if (m_store.contains(fileName)) {
                enqueueStored(fileName);
            } else if (!isSafePictureName(fileName)) {
                continue;
            } else if (!storageFormat(fileName)) {
                // It cannot be stored, so it comes from the server whenever it is missing.
                if (!m_assets.hasTexture(textureName(fileName)))
                    m_assets.enqueue(source);
            } else {
                // Stored first and loaded from there, it crosses the network once.
                ++*pending;
                m_store.fetch(source, fileName).then(this, [=](bool isStored) {
                    if (isStored) {
                        enqueueStored(fileName);
                        loadQueue();
                    } else {
                        qCDebug(lcPictures) << "onLoadError" << fileName;
                    }
                    settled();
                });
            }
        }
        loadQueue();
        settled();
    });
}
