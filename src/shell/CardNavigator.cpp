/*
 * Keeps the main cards of the deck in page order and decides which of them is active. A move is a
 * request: pageRequested asks the view to scroll, and the current page changes when the view
 * reports back through pageSettled, which then swaps the shown content. When a sync ends, the deck
 * rows are read again and setRows fits the pages to them. The banner strip is replaced as a whole
 * by refreshBanners.
 */
#include "shell/CardNavigator.h"

#include "card/base/Routes.h"
#include "card/common/PictureLoads.h"
#include "card/common/WebviewSub.h"
#include "card/content/MessagesMain.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "shell/DeckCards.h"
#include "sync/SyncProcess.h"

#include <algorithm>

namespace {

/// Room for the page indicator, and for a banner of 320 by 50 at the stage's width.
qreal footerHeightFor(const AppState& state)
{
    // At a scale of 2 and a stage width of 640 this is 80 + 100 = 180.
    return 40 * state.scale + 50.0 * state.stageWidth / 320;
}

} // namespace

CardNavigator::CardNavigator(const Rows& deckRows, Services& services, QQmlEngine& engine)
    : m_services(services)
    , m_engine(engine)
    , m_footerHeight(footerHeightFor(services.state))
{
    setRows(deckRows);
    refreshBanners();
    // The sync process must be registered with Utility before a deck is made; Main::Running does
    // that.
    connect(Utility::getSyncProcess(), &SyncProcess::syncProcessFinished, this,
            &CardNavigator::refreshCardDeck);
    connect(&services.stack, &CardStack::changed, this, &CardNavigator::footerChanged);
}

CardNavigator::~CardNavigator() = default;

QStringList CardNavigator::pageIDs() const
{
    QStringList ids;
    for (const MountedCard& page : m_pages)
        ids.append(page->myPageID);
    return ids;
}

BaseMainCard* CardNavigator::currentCard() const
{
    return m_pages.empty() ? nullptr : m_pages[m_currentPage].get();
}

bool CardNavigator::isFooterShown() const
{
    return !m_services.stack.coversDeck() && !(m_shownCard && m_shownCard->hidesFooter());
}

void CardNavigator::showCurrentCard()
{
    // m_shownCard is a guarded pointer, so it is null if setRows has destroyed the card since.
    if (m_shownCard && m_shownCard != currentCard())
        m_shownCard->hideContent();
    m_shownCard = currentCard();
    if (m_shownCard)
        m_shownCard->showContent();
    emit footerChanged();
}

void CardNavigator::changeCardTo(const QString& isCardDeck, const QString& pageID)
{
    if (const int page = pageOf(pageID); isCardDeck == "1" && page >= 0)
        emit pageRequested(page);
}

void CardNavigator::changeCard(const QString& pageID)
{
    static const QHash<QString, QString> searchPages{{"VeltoExhEmpty", "ExhSearchLand"},
                                                     {"VeltoConfEmpty", "SessSearchLand"}};
    QString target = pageID;
    if (const auto searchPage = searchPages.find(pageID); searchPage != searchPages.end())
        target = pageOf(*searchPage) >= 0 ? *searchPage : "KeywordSearch";

    // A target that the deck lacks leaves the open cards in place, since changeCardTo would not
    // move either.
    if (pageOf(target) >= 0)
        m_services.stack.closeAll();
    changeCardTo("1", target);
}

void CardNavigator::changeToMessage(const QString& newsID)
{
    const int page = pageOf("Messages");
    if (auto* messages = page < 0 ? nullptr : qobject_cast<MessagesMain*>(m_pages[page].get())) {
        changeCard("Messages");
        messages->setMessageSelected(newsID);
    }
}

// With the deck at rest on page 0 but scrolling to page 2, or on its way from 3 to 0, the key asks
// for page 0 instead of ending the application.
void CardNavigator::handleBackKey()
{
    // Neither on the way to the first page nor on the way from it is the key meant to leave.
    if (m_currentPage == 0 && m_indicatedPage <= 0)
        m_services.platform.device.exitApplication();
    else
        emit pageRequested(0);
}

void CardNavigator::refreshBanners()
{
    // The flag is read and raised in one step, and BannerManager lowers it when its last banner
    // has had its turn. Until then a further call changes nothing.
    if (std::exchange(m_services.state.isLoadingQueue, true))
        return;

    // The view lets go of the old strip before that is destroyed.
    const auto oldStrip = std::exchange(m_banners, std::make_unique<BannerManager>(m_services));
    connect(m_banners.get(), &BannerManager::bannerClick, this, &CardNavigator::bannerClickHandler);
    emit bannersChanged();
}

void CardNavigator::mountPage(const QString& pageID, QQuickItem* holder)
{
    if (const int page = pageOf(pageID); page >= 0)
        m_pages[page].mount(m_engine, *holder);
}

void CardNavigator::pageSettled(int page)
{
    // The range is checked first, so that a page outside the deck does not reach m_currentPage.
    // Settling on the same page again does nothing.
    if (page < 0 || page >= std::ssize(m_pages) || std::exchange(m_currentPage, page) == page)
        return;
    emit currentPageChanged();
    showCurrentCard();
}

int CardNavigator::pageOf(const QString& pageID) const
{
    return static_cast<int>(pageIDs().indexOf(pageID));
}

void CardNavigator::refreshCardDeck()
{
    m_services.model.getCardDeckConfig().then(this, [this](const Rows& rows) {
        // An empty answer leaves the present deck standing.
        if (rows.isEmpty())
            return;
        setRows(rows);
        showCurrentCard();
        if (rows.first().text("Type") == "Drill")
            loadPictures(m_services, GlobalAssetManager::Group::Drill);
    });
}

// Rebuilds the pages in the order of the rows and moves over the cards that remain, with their
// state. Pages A, B, C and the rows C, A, A, D give C, A and a new D; B is destroyed when oldPages
// goes out of scope, after the signals.
void CardNavigator::setRows(const Rows& deckRows)
{
    const QStringList oldIDs = pageIDs();
    std::vector<MountedCard> oldPages = std::exchange(m_pages, {});
    for (const Row& row : deckRows) {
        const QString pageID = row.text("MobilePageID");
        // m_pages holds the new pages here, so this drops a repeated ID and keeps an old page from
        // being moved twice.
        if (pageOf(pageID) >= 0)
            continue;
        if (const qsizetype oldPage = oldIDs.indexOf(pageID); oldPage >= 0)
            m_pages.push_back(std::move(oldPages[oldPage]));
        else if (auto card = makeCard(row))
            m_pages.emplace_back(std::move(card));
    }
    if (pageIDs() == oldIDs)
        return;

    // With page 4 current, a deck cut to three pages gives 2; an empty deck gives min(4, -1) and
    // so 0.
    m_currentPage = std::max(0, std::min<int>(m_currentPage, m_pages.size() - 1));
    emit currentPageChanged();
    emit pagesChanged();
}

std::unique_ptr<BaseMainCard> CardNavigator::makeCard(const Row& row)
{
    auto card = makeDeckCard(row.text("Type"),
                             {.pageID = row.text("MobilePageID"),
                              .title = row.text("PageTitle"),
                              .backgroundImage = row.text("BackgroundImage"),
                              .displayOrder = row.number("DisplayOrder"),
                              .footerHeight = m_footerHeight},
                             m_services);
    if (card) {
        connect(card.get(), &BaseMainCard::menuBtnPressed, this, &CardNavigator::menuBtnPressed);
        connect(card.get(), &BaseMainCard::hideFooter, this, &CardNavigator::footerChanged);
        connect(card.get(), &BaseMainCard::showFooter, this, &CardNavigator::footerChanged);
    }
    return card;
}

void CardNavigator::bannerClickHandler(const BannerClickData& banner)
{
    CardStack& stack = m_services.stack;
    // A touch is logged and followed if the stack has the deck on top.
    if (!stack.isOnTop(this))
        return;

    m_services.logActivity("Banner Click", banner.exhid, banner.bannerid);
    m_services.track("RotatingBannerClick", banner.bannerid + " - " + banner.exhid);
    if (banner.hasLink()) {
        stack.open(std::make_unique<WebviewSub>(banner.exhname, banner.bannerhref, WebviewSub::Kind::Web,
                                                m_services),
                   this, {.movesOpener = false});
    } else {
        stack.open(m_services.routes.exhibitorDetail(banner.exhname, banner.exhid), this);
    }
}
