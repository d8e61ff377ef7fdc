/*
 * Reads the banner rows, loads their pictures one after another, and tells which picture is on
 * show. Pictures are kept under the index of their row, so m_shown finds both the picture and the
 * row that a touch reports. The shared isLoadingQueue flag, which CardNavigator raises before it
 * makes a manager, is lowered at the end of the chain.
 */
#include "shell/BannerManager.h"

#include "card/base/Services.h"
#include "globals/AppState.h"
#include "models/DBModel.h"
#include "pictures/PictureStore.h"

#include <algorithm>

BannerManager::BannerManager(Services& services)
    : m_services(services)
    , m_loader(m_assets, services.state, services.pictureStore)
{
    services.model.getBanners().then(this, std::bind_front(&BannerManager::bannersRead, this));
}

QImage BannerManager::picture() const
{
    return m_pictures.value(m_shown);
}

void BannerManager::showNext()
{
    if (!rotates())
        return;
    // The indexes can have gaps: with pictures at 0, 2 and 5, the step goes from 2 to 5 and from 5
    // back to 0.
    const auto next = m_pictures.upperBound(m_shown);
    m_shown = next == m_pictures.end() ? m_pictures.firstKey() : next.key();
    emit changed();
}

void BannerManager::touch()
{
    const Row banner = m_banners.value(m_shown);
    if (banner.text("ExhName") == "default")
        return;
    const auto text = [&banner](const char* key) {
        return banner.value(key).isNull() ? "null" : banner.text(key);
    };
    emit bannerClick({text("Exhid"), text("ExhName"), text("BannerID"), text("BannerHref")});
}

void BannerManager::bannersRead(const Rows& banners)
{
    m_banners = banners;
    QList<qsizetype> indexes;
    for (qsizetype index = 0; index < banners.size(); ++index) {
        if (banners[index].text("MediaFile") != "none")
            indexes.append(index);
    }
    if (banners.isEmpty()) {
        m_banners = {{{"Exhid", "0"}, {"ExhName", "default"}}};
        addPicture(0, m_services.assets.getTexture("banner-ad-powered-by-zel"));
    }

    // Stored banners come first, so that none of them waits for the network.
    std::ranges::stable_partition(indexes, [this, &banners](qsizetype index) {
        return m_services.pictureStore.contains(banners[index].text("MediaFile"));
    });
    // If 1 and 3 of the indexes 0 to 3 are stored, the order is now 1, 3, 0, 2. An empty list ends
    // the loading at once.
    loadInTurn(indexes);
}

void BannerManager::loadInTurn(QList<qsizetype> indexes)
{
    if (indexes.isEmpty()) {
        m_isComplete = true;
        m_services.state.isLoadingQueue = false;
        return;
    }
    const qsizetype index = indexes.takeFirst();
    m_loader.loadBanner(m_banners[index].text("MediaFile"))
        .then(this, [this, index, indexes](const QImage& picture) {
            addPicture(index, picture);
            loadInTurn(indexes);
        });
}

void BannerManager::addPicture(qsizetype index, const QImage& picture)
{
    // A null picture adds nothing, yet loadInTurn still goes on to the next banner.
    if (picture.isNull())
        return;
    m_pictures.insert(index, picture);
    // The first picture to arrive is shown, whatever its index.
    if (m_shown < 0)
        m_shown = index;
    emit changed();
}
