/*
 * Maps a search command to the recipe for one result group: the DBModel query to run, the fields
 * to read from its rows and the function that makes the card behind a row. The recipes stand in
 * one constant table, and a lookup copies a recipe out, so a result card can keep its own. Small
 * adapter functions bring the different routes into the one signature that the table can point to.
 * Commands are matched exactly, upper and lower case included.
 */
#include "card/keyword/KeywordGroups.h"

#include "card/base/BaseMainCard.h"
#include "models/DBModel.h"

namespace {

using enum PlannerFields::Item;

Routes::Card exhibitorDetail(Routes& routes, const QString& id, const QString& title)
{
    // The arguments change places here: makers get the identifier first, the route takes the title
    // first. Both are texts, so the compiler would not notice a mix-up.
    return routes.exhibitorDetail(title, id);
}

Routes::Card sessionDetail(Routes& routes, const QString& id, const QString& title)
{
    return routes.sessionDetail(title, id);
}

// The type is a template argument so that each listing is a plain function that fits the makeCard
// pointer; a lambda capturing the type would not.
template <ListingType type>
Routes::Card listing(Routes& routes, const QString& id, const QString& title)
{
    return routes.exhibitorListing(id, type, title);
}

// Field names differ between queries, as in "e_exhid" and "ExhID", so copy them with care.
// Divisions have no makeCard, so their rows lead nowhere.
const QHash<QString, KeywordGroup> Groups{
    {"SearchExhibitorsByKeyword",
     {.request = &DBModel::getExhByKeyword,
      .fields = {"e_exhname", Exhibitor, {"e_exhid"}, {"m_regid"}},
      .hasHeaderRows = true,
      .makeCard = exhibitorDetail}},
    {"SearchBoothsByKeyword",
     {.request = &DBModel::getBoothByKeyword,
      .fields = {"b_Booth", None, {"e_exhid"}},
      .secondLine = "e_exhname",
      .hasHeaderRows = true,
      .makeCard = exhibitorDetail,
      .title = "e_exhname"}},
    {"SearchHallsByKeyword",
     {.request = &DBModel::getHallByKeyword,
      .fields = {"Display", None, {"HallID"}},
      .makeCard = listing<ListingType::Hall>}},
    {"SearchPavilionsByKeyword",
     {.request = &DBModel::getPavByKeyword,
      .fields = {"Display", None, {"PavID"}},
      .makeCard = listing<ListingType::Pavilion>}},
    {"SearchDivisionsByKeyword", {.request = &DBModel::getDivByKeyword, .fields = {"Display"}}},
    {"SearchShowFeaturesByKeyword",
     {.request = &DBModel::getShowFeaturesByKeyword,
      .fields = {"FeatureTitle", Exhibitor, {"ExhID"}, {"RegID"}},
      .secondLine = "e_exhname",
      .makeCard = exhibitorDetail,
      .title = "e_exhname"}},
    {"SearchShowSpecialsByKeyword",
     {.request = &DBModel::getShowSpecialsByKeyword,
      .fields = {"e_exhname", None, {"e_exhid"}},
      .makeCard = exhibitorDetail}},
    {"SearchTradenamesByKeyword",
     {.request = &DBModel::getTradeNamesByKeyword,
      .fields = {"t_tradename", None, {"e_exhid"}},
      .secondLine = "e_exhname",
      .makeCard = exhibitorDetail,
      .title = "e_exhname"}},
    {"SearchCategoriesByKeyword",
     {.request = &DBModel::getCatByKeyword,
      .fields = {"display", None, {"categoryid"}},
      .makeCard = listing<ListingType::Category>}},
    {"SearchSessionsByKeyword",
     {.request = &DBModel::getSessionsByKeyword,
      .fields = {"sessiontitle", Session, {"ScheduleID"}, {"RegID"}},
      .secondLine = "sessionDateStr",
      .makeCard = sessionDetail}},
    {"SearchExhibitorProductsByKeyword",
     {.request = &DBModel::getExhProdByKeyword,
      .fields = {"ProductName", Exhibitor, {"ExhID"}, {"RegID"}},
      .secondLine = "e_exhname",
      .makeCard = exhibitorDetail,
      .title = "e_exhname"}},
};

} // namespace

KeywordGroup keywordGroup(const QString& command)
{
    return Groups.value(command);
}

int keywordGroupCount()
{
    // With the eleven groups above this is 11; the search page prepares that many blank rows.
    return static_cast<int>(Groups.size());
}
