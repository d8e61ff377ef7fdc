/*
 * Shows one banner at a time: its row is kept for the click log, and its picture follows when the
 * loader answers.
 */
#include "card/common/CardBanner.h"

#include "card/base/Services.h"

CardBanner::CardBanner(Services& services)
    : m_services(services)
    , m_loader(services.assets, services.state, services.pictureStore)
{}

bool CardBanner::show(const Rows& banners)
{
    // Dropping the interest first keeps a late answer for the previous banner from filling the
    // picture emptied below.
    m_loading.drop();
    setPicture({});
    // An empty list gives an empty row, so clear() ends at the check below.
    m_row = banners.value(0);
    if (!m_row.isFilled("MediaFile"))
        return false;

    m_loader.loadBanner(m_row.text("MediaFile"))
        .then(m_loading.renew(), std::bind_front(&CardBanner::setPicture, this));
    return true;
}

void CardBanner::logClick(QAnyStringView value, QAnyStringView altValue) const
{
    m_services.logActivity("Banner Click", m_row.text(value), m_row.text(altValue));
    m_services.track("ExhCatBannerClick", m_row.text("BannerID") + " - " + m_row.text("Exhid"));
}

void CardBanner::setPicture(const QImage& picture)
{
    m_picture = picture;
    emit pictureChanged();
}
