/*
 * Lists the answer to a stored query and gives item rows a planner star. list and
 * updateSearchResults both go through read, which runs the query, lays out the answer and notes
 * whether a visitor is signed in. shownAt derives the star from the mark fields, unless a tap has
 * already written one into the row.
 */
#include "card/common/PlannerList.h"

#include "card/base/BaseMainCard.h"
#include "globals/AppState.h"
#include "models/DBModel.h"
#include "renderer/RowConventions.h"
#include "sync/PlannerWrites.h"

namespace {

const QString InPlanner = "inPlanner";

QString firstFilled(const Row& row, const QStringList& fields)
{
    for (const QString& field : fields) {
        if (QString text = row.text(field); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

PlannerList::PlannerList(BaseMainCard& card, PlannerFields fields, Layout layout, SignInOptions signIn)
    : m_card(card)
    , m_fields(std::move(fields))
    , m_layout(std::move(layout))
    , m_signIn(std::move(signIn))
{
    // read attaches to the current interest and never renews it, so one must exist before the
    // first query.
    m_answers.renew();
}

QString PlannerList::idAt(int index) const
{
    return firstFilled(at(index), m_fields.id);
}

Request<Rows> PlannerList::list(Query query)
{
    m_query = std::move(query);
    return read(&RowListModel::replace);
}

void PlannerList::updateSearchResults()
{
    if (m_query)
        read(&RowListModel::reload);
}

void PlannerList::clear()
{
    // Without a query, updateSearchResults does nothing until list is called again. Renewing the
    // interest cuts off awaited answers and leaves a fresh one for the next query.
    m_query = {};
    m_answers.renew();
    reset();
}

void PlannerList::accessoryButtonHandler(int index)
{
    const Row row = shownAt(index);
    // A shown row without this field has no star, as with headers, so the tap is ignored.
    if (!row.contains(InPlanner))
        return;
    if (!services().state.isSignedIn()) {
        SignInFlow::start(m_card, m_signIn);
        return;
    }

    const bool isSaved = !row.value(InPlanner).toBool();
    // The new value goes into the row before the planner is told, so the star changes at once.
    // From then on shownAt takes it in preference to the marks.
    setField(index, InPlanner, isSaved);
    if (m_fields.item == PlannerFields::Item::Exhibitor)
        services().planner.setExhibitorSaved(idAt(index), isSaved);
    else
        services().planner.setSessionSaved(idAt(index), isSaved);
}

Services& PlannerList::services() const
{
    return m_card.services();
}

void PlannerList::openDetail(std::unique_ptr<BaseMainCard> detail, const QString& recentSearch)
{
    const auto record = [this, recentSearch] {
        const bool isSession = m_fields.item == PlannerFields::Item::Session;
        if (!recentSearch.isEmpty())
            services().model.insertRecentSearch(recentSearch, isSession ? "Sessions" : "Exhibitors");
    };
    m_card.open(std::move(detail), {.arrived = record, .closed = [this] { emit detailClosed(); }});
}

Row PlannerList::shownAt(int index) const
{
    Row row = withFeaturedIcon(at(index), rows(), m_fields.label);
    const bool hasStar = m_fields.item != PlannerFields::Item::None && !row.keys().isEmpty()
                         && !isHeaderRow(row, m_fields.label) && !isNoResultsRow(row);
    // With marks "" and "7" the row counts as saved if it was listed while signed in; listed while
    // signed out, the same row shows as not saved.
    if (hasStar && !row.contains(InPlanner))
        row.set(InPlanner, m_wasSignedIn && !firstFilled(row, m_fields.mark).isEmpty());
    return row;
}

/// Answers come in the order asked for, so each can be listed and the latest is the one that stays.
Request<Rows> PlannerList::read(void (RowListModel::*show)(Rows))
{
    const Request<Rows> request = m_query();
    request.then(m_answers.current(), [this, show](const Rows& answer) {
        // This must be set before the rows are shown, because shownAt reads it to work out their
        // stars.
        m_wasSignedIn = services().state.isSignedIn();
        (this->*show)(m_layout(answer));
    });
    return request;
}
