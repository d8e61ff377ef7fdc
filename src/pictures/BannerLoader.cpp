/*
 * Answers a request for a banner from the store, fetching the picture into it first if it is
 * missing, so that both paths end in loadStored(). One responder travels the whole way, and a
 * failed fetch answers it with a null picture.
 */
#include "pictures/BannerLoader.h"

#include "globals/AppState.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureAddress.h"
#include "pictures/PictureStore.h"

BannerLoader::BannerLoader(MyAssetManager& assets, const AppState& state, PictureStore& store)
    : m_assets(assets)
    , m_state(state)
    , m_store(store)
{}

Request<QImage> BannerLoader::loadBanner(const QString& imageName)
{
    const Responder<QImage> responder;
    if (m_store.contains(imageName)) {
        loadStored(imageName, responder);
        return responder.request();
    }

    const QUrl source = pictureAddress(m_state, PictureFolder::Banners, imageName);
    m_store.fetch(source, imageName).then(this, [this, imageName, responder](bool isStored) {
        if (isStored)
            loadStored(imageName, responder);
        else
            responder.answer({});
    });
    return responder.request();
}

void BannerLoader::loadStored(const QString& imageName, const Responder<QImage>& responder)
{
    const QString name = textureName(imageName);
    if (!m_assets.hasTexture(name))
        m_assets.enqueue(m_store.addressOf(imageName), name, m_state.stageWidth);
    // The texture is looked up by name only now, since loadQueue() answers for the queue and not
    // for one picture.
    m_assets.loadQueue().then(this, [this, name, responder] { responder.answer(m_assets.getTexture(name)); });
}
