/*
 * Lists the exhibitors of one search ID, whose type is fixed at construction and selects the
 * query, the field names and whether a banner is read. Setting up the card starts both reads, and
 * the list isn't repeated after a detail card.
 */
#include "card/exhibitors/ExhibitorListingSub.h"

#include "models/DBModel.h"

// The category type has its own names for the ID and mark fields, so this choice must agree with
// the query that getExhibitors() picks.
ExhibitorListingSub::ExhibitorListingSub(QString searchID, ListingType type, Services& services,
                                         const QString& title)
    : ExhibitorListSub(title,
                       {.id = {type == ListingType::Category ? "e_exhid" : "ExhID"},
                        .mark = {type == ListingType::Category ? "m_regid" : "RegID"},
                        .headers = ExhibitorListRules::Headers::OnlyWithFeatured,
                        .isReadAgain = false,
                        .signInWaitsForSync = true},
                       services)
    , m_searchID(std::move(searchID))
    , m_type(type)
    , m_banner(services)
{}

void ExhibitorListingSub::initComplete()
{
    exhibitors()->list([this] { return getExhibitors(); });
    if (m_type == ListingType::Category)
        model().getCatBanners(m_searchID).then(this, std::bind_front(&CardBanner::show, &m_banner));
}

void ExhibitorListingSub::bannerTouched()
{
    if (!isTopCard())
        return;
    m_banner.logClick("BannerID", "Exhid");
    exhibitors()->bannerSelected(m_banner.row());
}

Request<Rows> ExhibitorListingSub::getExhibitors() const
{
    if (m_type == ListingType::Category)
        return model().getExhByCat(m_searchID);
    if (m_type == ListingType::Pavilion)
        return model().getExhByPav(m_searchID);
    // Serves every type that is neither category nor pavilion.
    return model().getExhByHall(m_searchID);
}
