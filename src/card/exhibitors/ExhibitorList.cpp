/*
 * Turns the exhibitors read for a card into display rows, and leads from a row or a banner to the
 * detail card. The card's rules are bound into the row function at construction, so they can't
 * change later.
 */
#include "card/exhibitors/ExhibitorList.h"

#include "card/base/BaseMainCard.h"
#include "card/base/Routes.h"
#include "renderer/RowConventions.h"

namespace {

Rows exhibitorRows(const QString& labelField, ExhibitorListRules::Headers headers, Rows exhibitors)
{
    using enum ExhibitorListRules::Headers;

    if (exhibitors.isEmpty() && headers == Always)
        return {headerRow(labelField, AppConfig::ExhHeader), noResultsRow(labelField)};
    // An empty list comes here even without headers, since the loop below would leave it blank.
    if (exhibitors.isEmpty() || headers != None) {
        return withFeaturedSplit(exhibitors, labelField,
                                 headers == OnlyWithFeatured ? Unfeatured::Bare : Unfeatured::UnderHeader);
    }
    // Reached only without headers and with at least one exhibitor. No split marks the rows as
    // featured here, so each gets the icon itself.
    for (Row& row : exhibitors) {
        row.set("Bullet", "1");
        row.set("iconTexture", FeaturedIcon);
    }
    return exhibitors;
}

} // namespace

ExhibitorList::ExhibitorList(BaseMainCard& card, const ExhibitorListRules& rules)
    : PlannerList(card, {rules.label, PlannerFields::Item::Exhibitor, rules.id, rules.mark},
                  std::bind_front(exhibitorRows, rules.label, rules.headers),
                  {.waitsForSync = rules.signInWaitsForSync})
    , m_recentSearchField(rules.recentSearch)
{
    if (rules.isReadAgain)
        connect(this, &ExhibitorList::detailClosed, this, &ExhibitorList::updateSearchResults);
}

void ExhibitorList::exhSelected(int index)
{
    openDetail(services().routes.exhibitorDetail(labelAt(index), idAt(index)),
               text(index, m_recentSearchField));
}

void ExhibitorList::bannerSelected(const Row& banner)
{
    // A banner is no row of the list, so there is no recent search to pass on.
    openDetail(services().routes.exhibitorDetail(banner.text("ExhName"), banner.text("Exhid")), {});
}
