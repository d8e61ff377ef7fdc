/*
 * Lists the featured exhibitors without headers, read anew with each updateData().
 */
#include "card/exhibitors/ExhibitorFeatSub.h"

#include "models/DBModel.h"

ExhibitorFeatSub::ExhibitorFeatSub(const QString& title, Services& services)
    : ExhibitorListSub(title,
                       {.label = "ExhName",
                        .id = {"e_exhid", "ExhID"},
                        .mark = {"m_regid", "RegID"},
                        .headers = ExhibitorListRules::Headers::None,
                        .recentSearch = "ExhName"},
                       services)
{}

void ExhibitorFeatSub::updateData()
{
    // Passed as a function and not as a request, so that the list can repeat the query after a
    // detail card.
    exhibitors()->list([this] { return model().getFeaturedExh(); });
}
