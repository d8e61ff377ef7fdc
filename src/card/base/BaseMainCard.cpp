/*
 * Keeps the state of a screen and tells its view and the stack about changes through signals. The
 * setters swap the new value in first and emit only if it differs, so handlers already read the
 * new state. CardStack drives the rest: once the card has slid in, it calls showContent(), which
 * refreshes the data and then starts the fade.
 */
#include "card/base/BaseMainCard.h"

#include "globals/AppState.h"
#include "globals/Text.h"
#include "pictures/MyAssetManager.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

BaseMainCard::BaseMainCard(Frame frame, Services& services)
    : m_frame(std::move(frame))
    , m_services(services)
{
    connect(&m_contentFade, &TimedFade::valueChanged, this, &BaseMainCard::contentFadeChanged);
}

BaseMainCard::BaseMainCard(const DeckPage& page, Services& services)
    : myPageID(page.pageID)
    , myDisplayOrder(page.displayOrder)
    , m_frame{.title = page.title,
              .type = Type::Main,
              .bgTexture = "bg-card-" + page.backgroundImage,
              .footerHeight = page.footerHeight}
    , m_services(services)
{
    connect(&m_contentFade, &TimedFade::valueChanged, this, &BaseMainCard::contentFadeChanged);
    // Being covered and searching both feed hidesFooter(). A card built from a Frame has no such
    // connections and never announces its footer.
    connect(this, &Opener::coveredChanged, this, &BaseMainCard::announceFooter);
    connect(this, &BaseMainCard::searchingChanged, this, &BaseMainCard::announceFooter);
}

QColor BaseMainCard::bgColor() const
{
    // QColor ignores the alpha of a QRgb, so 0xFFFFFF becomes opaque white. Black has to be given
    // as 0xFF000000, because 0 means none.
    return m_frame.bgColor == 0 ? QColor(Qt::transparent) : QColor(m_frame.bgColor);
}

QString BaseMainCard::bgTexture() const
{
    return m_services.assets.hasTexture(m_frame.bgTexture) ? m_frame.bgTexture : QString();
}

QString BaseMainCard::headerText(const QString& title, qreal availableWidth) const
{
    return cutTitle(title, availableWidth, state().scale);
}

bool BaseMainCard::isTopCard() const
{
    return m_services.stack.isOnTop(this);
}

void BaseMainCard::setSearching(bool isSearching)
{
    if (std::exchange(m_isSearching, isSearching) != isSearching)
        emit searchingChanged();
}

QWindow* BaseMainCard::window() const
{
    return m_view ? m_view->window() : nullptr;
}

void BaseMainCard::showContent()
{
    updateData();
    setContentShown(true);
}

void BaseMainCard::hideContent()
{
    setContentShown(false);
}

void BaseMainCard::menuButtonTriggeredHandler()
{
    emit menuBtnPressed();
}

void BaseMainCard::backButtonTriggeredHandler()
{
    emit backBtnPressed();
}

void BaseMainCard::closeButtonTriggeredHandler()
{
    emit closeBtnPressed();
}

void BaseMainCard::open(std::unique_ptr<BaseMainCard> card, Opening opening)
{
    // An answer can come after the visitor has paged on.
    if (cardType() != Type::Main || m_isContentShown)
        m_services.stack.open(std::move(card), this, std::move(opening));
}

void BaseMainCard::setPageTitle(const QString& title)
{
    if (std::exchange(m_frame.title, title) != title)
        emit pageTitleChanged();
}

void BaseMainCard::setContentShown(bool isShown)
{
    if (std::exchange(m_isContentShown, isShown) == isShown)
        return;
    if (isShown)
        m_contentFade.start(m_view ? m_view->window() : nullptr);
    else
        m_contentFade.clear();
    emit contentShownChanged();
}

void BaseMainCard::announceFooter()
{
    // m_hidesFooter is what was last announced: a search that starts while the card is covered
    // leaves it true, and nothing is emitted.
    if (std::exchange(m_hidesFooter, hidesFooter()) == hidesFooter())
        return;
    if (m_hidesFooter)
        emit hideFooter();
    else
        emit showFooter();
}

QString cutTitle(const QString& title, qreal availableWidth, qreal scale)
{
    constexpr qreal charactersPerPixel = 0.0332103321033;
    // At scale 1 a width of 400 gives 13.28, rounded up to 14: a title of 14 characters stays
    // whole, one of 15 becomes its first 13 and the dots. The minimum of 1 keeps the count for
    // firstCharacters() from falling below 0.
    const auto maximum = std::max<qsizetype>(1, std::ceil(charactersPerPixel / scale * availableWidth));
    return characterCount(title) <= maximum ? title : firstCharacters(title, maximum - 1) + "...";
}
