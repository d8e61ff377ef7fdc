#include "shell/HomeScreen.h"

#include "card/base/BaseMainCard.h"
#include "card/base/CardStack.h"
#include "platform/Views.h"

#include <QQuickItem>
#include <QQuickWindow>

HomeScreen::HomeScreen(const Rows& deckRows, Services& services, QQmlEngine& engine, QQuickItem& stage)
    : m_stack(services.stack)
    , m_deck(deckRows, services, engine)
{
    connect(&m_deck, &CardNavigator::menuBtnPressed, this, &HomeScreen::toggleMenu);
    m_view =
        createView(engine, viewNameOf(*this), stage,
                   {{"home", QVariant::fromValue(this)}, {"stack", QVariant::fromValue(&services.stack)}});

    // The home screen's first frame uploads the card's background while the splash that it covers is still
    // held; the first card's rows and pictures come in the next, so that the two do not add up to the start's
    // peak of memory. The next frame cannot begin before that one is drawn anyway.
    const QQuickWindow* window = m_view->window();
    const auto showFirstCard = [this] { m_deck.showCurrentCard(); };
    if (window && window->isExposed())
        connect(window, &QQuickWindow::afterSynchronizing, this, showFirstCard,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        showFirstCard();
}

HomeScreen::~HomeScreen() = default;

QColor HomeScreen::menuColor() const
{
    return AppConfig::SideMenuBGColor;
}

void HomeScreen::toggleMenu()
{
    m_isMenuOpen = !m_isMenuOpen;
    emit menuToggled();
}

void HomeScreen::menuRowSelected(int index)
{
    // The rows can still be touched while the menu closes.
    if (!m_isMenuOpen)
        return;
    toggleMenu();

    const Row& row = m_navMenuLC.at(index);
    if (row.text("MobilePageID") == "HelpOverlay")
        createHelpScreen();
    else
        m_deck.changeCardTo(row.text("IsCardDeck"), row.text("MobilePageID"));
}

void HomeScreen::createHelpScreen(bool isFirstOpen)
{
    m_isHelpShown = true;
    m_helpButtonText = isFirstOpen ? "Get Started" : "OK";
    emit helpChanged();
    m_help = m_stack.lay("Shell/HelpOverlay", {{"home", QVariant::fromValue(this)}});
}

void HomeScreen::closeHelpScreen()
{
    m_isHelpShown = false;
    emit helpChanged();
}

void HomeScreen::handleBackKey()
{
    if (m_isHelpShown)
        closeHelpScreen();
    else if (m_isMenuOpen)
        toggleMenu();
    else
        m_deck.handleBackKey();
}
