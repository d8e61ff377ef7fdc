#include "card/exhibitors/ExhibitorList.h"

#include "card/base/BaseMainCard.h"
#include "card/base/Routes.h"
#include "models/DBModel.h"
#include "renderer/RowConventions.h"

Rows exhibitorRows(Rows exhibitors, const QString& labelField, ExhibitorListRules::Headers headers)
{
    using enum ExhibitorListRules::Headers;

    if (exhibitors.empty() && headers == Always)
        return {headerRow(labelField, AppConfig::ExhHeader), noResultsRow(labelField)};
    if (exhibitors.empty() || headers != None) {
        return withFeaturedSplit(std::move(exhibitors), labelField,
                                 headers == OnlyWithFeatured ? Unfeatured::Bare : Unfeatured::UnderHeader);
    }
    for (Row& row : exhibitors) {
        row.set("Bullet", "1");
        row.set("iconTexture", featuredIcon);
    }
    return exhibitors;
}

ExhibitorList::ExhibitorList(BaseMainCard& card, ExhibitorListRules rules)
    : PlannerList(card, {rules.label, PlannerFields::Item::Exhibitor, rules.id, rules.mark},
                  {.waitsForSync = rules.signInWaitsForSync})
    , m_rules(std::move(rules))
{
    if (m_rules.isReadAgain)
        connect(this, &ExhibitorList::detailClosed, this, &ExhibitorList::updateSearchResults);
}

void ExhibitorList::list(Query query)
{
    m_query = std::move(query);
    read(Position::Top);
}

void ExhibitorList::clear()
{
    m_query = {};
    m_answer.drop();
    reset();
}

void ExhibitorList::updateSearchResults()
{
    if (m_query)
        read(Position::Kept);
}

void ExhibitorList::exhSelected(int index)
{
    openDetail(labelAt(index), idAt(index), at(index).text(m_rules.recentSearch));
}

void ExhibitorList::openDetail(const QString& exhName, const QString& exhID, const QString& recentSearch)
{
    const Services& services = card().services();
    const auto record = [&model = services.model, recentSearch] {
        if (!recentSearch.isEmpty())
            model.insertRecentSearch(recentSearch, "Exhibitors");
    };
    card().open(services.routes.exhibitorDetail(exhName, exhID),
                {.arrived = record, .closed = [this] { emit detailClosed(); }});
}

void ExhibitorList::read(Position position)
{
    m_query().then(m_answer.renew(), [this, position](const Rows& exhibitors) {
        show(exhibitorRows(exhibitors, m_rules.label, m_rules.headers), position);
    });
}
