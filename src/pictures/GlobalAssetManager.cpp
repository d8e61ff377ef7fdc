#include "pictures/GlobalAssetManager.h"

#include "globals/AppState.h"
#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureAddress.h"
#include "pictures/PictureCodec.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPictures, "guide.pictures", QtWarningMsg)

/// Stores pictures from the server one at a time, up to the first that fails, and then deletes itself.
class CopyStep : public QObject
{
public:
    CopyStep(QStringList fileNames, AppState state, const QDir& storage, QObject* parent)
        : QObject(parent)
        , m_fileNames(std::move(fileNames))
        , m_state(std::move(state))
        , m_store(storage)
    {}

    void copyNext()
    {
        if (m_fileNames.isEmpty()) {
            deleteLater();
            return;
        }
        const QString fileName = m_fileNames.takeFirst();
        const QUrl source = pictureAddress(m_state, PictureFolder::Images, fileName);
        m_store.fetch(source, fileName).then(this, [this](bool isStored) {
            if (!isStored) {
                qCDebug(lcPictures) << "onLoadError";
                m_fileNames.clear();
            }
            copyNext();
        });
    }

private:
    QStringList m_fileNames;
    const AppState m_state;
    PictureStore m_store;
};

} // namespace

GlobalAssetManager::GlobalAssetManager(DBModel& model, RemotingQueue& remote, MyAssetManager& assets,
                                       const AppState& state, const QDir& storage, Group group)
    : m_model(model)
    , m_assets(assets)
    , m_state(state)
    , m_storage(storage)
    , m_group(group)
    , m_hallImageLoader(model, remote, state, storage)
{
    connect(&m_hallImageLoader, &HallBGLoader::loadComplete, this, &GlobalAssetManager::loadComplete);
    connect(&m_hallImageLoader, &HallBGLoader::loadFailed, this, &GlobalAssetManager::loadComplete);
}

void GlobalAssetManager::start()
{
    // The owner may drop this object as soon as it hears of the end, so whatever can lead to that comes last.
    const auto finish = [this] {
        startCopyStep();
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
        const PictureStore store(m_storage);
        for (const Row& row : rows) {
            const QString fileName = row.text("Image");
            if (store.contains(fileName)) {
                // A stored picture never changes, and none is shown wider than the stage.
                if (!m_assets.hasTexture(textureName(fileName)))
                    m_assets.enqueue(store.addressOf(fileName), {}, m_state.stageWidth);
            } else if (isSafePictureName(fileName)) {
                m_assets.enqueue(pictureAddress(m_state, PictureFolder::Images, fileName));
                m_copyToLocalQueue.append(fileName);
            }
        }
        m_assets.loadQueue().then(this, [this, next](const QStringList& failures) {
            // A picture that cannot be stored would end the copy step, at every start, before those behind
            // it.
            m_copyToLocalQueue.removeIf([&](const QString& fileName) {
                return !storageFormat(fileName)
                       || failures.contains(
                           pictureAddress(m_state, PictureFolder::Images, fileName).toString());
            });
            next();
        });
    });
}

void GlobalAssetManager::startCopyStep()
{
    m_copyToLocalQueue.removeDuplicates();
    (new CopyStep(m_copyToLocalQueue, m_state, m_storage, &m_assets))->copyNext();
}
