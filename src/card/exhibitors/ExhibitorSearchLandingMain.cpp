/*
 * Searches exhibitors by name as the text changes, and opens the list cards from the landing
 * page's rows. A row finds its card through a table keyed by page ID, which also holds the action
 * to track. Closing a detail card or a list card updates this page's data.
 */
#include "card/exhibitors/ExhibitorSearchLandingMain.h"

#include "card/exhibitors/ExhibitorAllSub.h"
#include "card/exhibitors/ExhibitorCatSub.h"
#include "card/exhibitors/ExhibitorFeatSub.h"
#include "card/exhibitors/ExhibitorPavSub.h"
#include "models/DBModel.h"

namespace {

// Each card type yields a function of the same signature, which the table can store as a plain
// pointer. Further constructor parameters must therefore have defaults.
template <typename Card>
std::unique_ptr<BaseMainCard> make(const QString& title, Services& services)
{
    return std::make_unique<Card>(title, services);
}

struct SubPage
{
    std::unique_ptr<BaseMainCard> (*make)(const QString& title, Services&);
    QString action;
    /// In place of the page's own.
    std::optional<QString> title = {};
};

const QHash<QString, SubPage> SubPages{
    {"ExhCatSub", {make<ExhibitorCatSub>, "Exhibitor Category Search"}},
    {"ExhPavSub", {make<ExhibitorPavSub>, "Exhibitor Pavilion Search"}},
    {"ExhFeatSub", {make<ExhibitorFeatSub>, "Exhibitor Feature Search"}},
    {"ExhAlphaSub", {make<ExhibitorAllSub>, "Exhibitor Alpha Search", "Alpha Search"}},
};

} // namespace

ExhibitorSearchLandingMain::ExhibitorSearchLandingMain(const DeckPage& page, Services& services)
    : SearchLandingCard(page, AppConfig::exhSearchPrompt, &DBModel::getExhLandingSubs, services)
    , m_results(*this, {.id = {"e_exhid"},
                        .mark = {"m_regid"},
                        .headers = ExhibitorListRules::Headers::Always,
                        .recentSearch = "sortvalue"})
{
    connect(&m_results, &ExhibitorList::detailClosed, this, &ExhibitorSearchLandingMain::updateData);
}

void ExhibitorSearchLandingMain::openSubPage(const Row& page)
{
    // A page ID that isn't in the table opens nothing and is not tracked.
    const auto subPage = SubPages.constFind(page.text("MobilePageID"));
    if (subPage == SubPages.cend())
        return;

    const QString title = page.text("PageTitle");
    // For "ExhAlphaSub" the card is titled "Alpha Search", while the tracking below still gets the
    // page's own title.
    open(subPage->make(subPage->title.value_or(title), services()), {.leaving = [this] { updateData(); }});
    services().track(subPage->action, title);
}

void ExhibitorSearchLandingMain::searchTextChanged(const QString& text)
{
    // An emptied search shows no rows at all, not even the "No Results" that a query without
    // matches gives here.
    if (text.isEmpty()) {
        m_results.clear();
        return;
    }
    // The pattern is taken from the search when the query runs, so a repeated query follows the
    // current text.
    holdFrameUntil(m_results.list([this] { return model().getExhByName(search()->namePattern()); }),
                   KeyFrameHold);
    services().track("Exhibitor Search", text);
}
