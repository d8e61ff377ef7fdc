#include "card/exhibitors/ExhibitorSearchLandingMain.h"

#include "card/exhibitors/ExhibitorAllSub.h"
#include "card/exhibitors/ExhibitorCatSub.h"
#include "card/exhibitors/ExhibitorFeatSub.h"
#include "card/exhibitors/ExhibitorPavSub.h"
#include "models/DBModel.h"

namespace {

template <typename Card>
std::unique_ptr<BaseMainCard> make(const QString& title, Services& services)
{
    return std::make_unique<Card>(title, services);
}

struct SubPage
{
    QString pageID;
    std::unique_ptr<BaseMainCard> (*make)(const QString& title, Services&);
    QString analyticsAction;
    /// In place of the page's own.
    std::optional<QString> title = {};
};

const SubPage SubPages[] = {
    {"ExhCatSub", make<ExhibitorCatSub>, "Exhibitor Category Search"},
    {"ExhPavSub", make<ExhibitorPavSub>, "Exhibitor Pavilion Search"},
    {"ExhFeatSub", make<ExhibitorFeatSub>, "Exhibitor Feature Search"},
    {"ExhAlphaSub", make<ExhibitorAllSub>, "Exhibitor Alpha Search", "Alpha Search"},
};

} // namespace

ExhibitorSearchLandingMain::ExhibitorSearchLandingMain(const DeckPage& page, Services& services)
    : BaseMainCard(page, services)
    , m_search(*this, AppConfig::exhSearchPrompt)
    , m_results(*this, {.id = {"e_exhid"},
                        .mark = {"m_regid"},
                        .headers = ExhibitorListRules::Headers::Always,
                        .recentSearch = "sortvalue"})
{
    connect(&m_search, &SearchMode::textChanged, this, &ExhibitorSearchLandingMain::searchByName);
    connect(&m_results, &ExhibitorList::detailClosed, this, &ExhibitorSearchLandingMain::updateData);
}

void ExhibitorSearchLandingMain::updateData()
{
    model().getExhLandingSubs(myPageID).then(this, std::bind_front(&RowListModel::reload, &m_subPages));
}

void ExhibitorSearchLandingMain::subPageSelected(int index)
{
    const Row& row = m_subPages.at(index);
    const auto* page = std::ranges::find(SubPages, row.text("MobilePageID"), &SubPage::pageID);
    if (page == std::end(SubPages))
        return;

    const QString title = row.text("PageTitle");
    open(page->make(page->title.value_or(title), services()), {.leaving = [this] { updateData(); }});
    services().track(page->analyticsAction, title);
}

void ExhibitorSearchLandingMain::searchByName()
{
    if (m_search.text().isEmpty()) {
        m_results.clear();
        return;
    }
    m_results.list([this] { return model().getExhByName(m_search.namePattern()); });
    services().track("Exhibitor Search", m_search.text());
}
