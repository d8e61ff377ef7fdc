#pragma once

#include "card/base/MountedCard.h"
#include "card/base/Opener.h"
#include "models/Row.h"
#include "shell/BannerManager.h"

#include <QPointer>

#include <vector>

Q_MOC_INCLUDE(<QQuickItem>)

/// The card deck: the main cards side by side, over a band with the page indicator and the banner strip.
class CardNavigator : public Opener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(QStringList pageIDs READ pageIDs NOTIFY pagesChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    /// The page that the view shows, or is on its way to.
    Q_PROPERTY(int indicatedPage MEMBER m_indicatedPage)
    Q_PROPERTY(qreal footerHeight MEMBER m_footerHeight CONSTANT)
    /// Paging is on for as long as the band is shown.
    Q_PROPERTY(bool isFooterShown READ isFooterShown NOTIFY footerChanged)
    Q_PROPERTY(BannerManager* banners READ banners NOTIFY bannersChanged)

public:
    CardNavigator(const Rows& deckRows, Services& services, QQmlEngine& engine);
    ~CardNavigator() override;

    QStringList pageIDs() const;
    /// The page on which the deck last came to rest.
    int currentPage() const { return m_currentPage; }
    /// Null if the deck has no cards.
    BaseMainCard* currentCard() const;
    bool isFooterShown() const;
    BannerManager* banners() const { return m_banners.get(); }

    void showCurrentCard();
    /// Moves to a page if \a isCardDeck is "1" and the deck has that page.
    void changeCardTo(const QString& isCardDeck, const QString& pageID);
    /// Closes the open cards and moves to the page that a menu entry names.
    void changeCard(const QString& pageID);
    /// Moves to the messages and opens one of them.
    void changeToMessage(const QString& newsID);
    /// Goes to the first page, and from there ends the application.
    void handleBackKey();
    void refreshBanners();

    /// Puts the card of a page on \a holder. A card's view is built when its page first comes into sight.
    Q_INVOKABLE void mountPage(const QString& pageID, QQuickItem* holder);
    Q_INVOKABLE void pageSettled(int page);

signals:
    void menuBtnPressed();
    void pagesChanged();
    void currentPageChanged();
    void footerChanged();
    void bannersChanged();
    /// Asks the view to scroll.
    void pageRequested(int page);

private:
    int pageOf(const QString& pageID) const;
    void refreshCardDeck();
    void setRows(const Rows& deckRows);
    std::unique_ptr<BaseMainCard> makeCard(const Row& row);
    void bannerClickHandler(const BannerClickData& banner);

    Services& m_services;
    QQmlEngine& m_engine;
    qreal m_footerHeight;
    std::vector<MountedCard> m_pages;
    int m_currentPage = 0;
    int m_indicatedPage = 0;
    QPointer<BaseMainCard> m_shownCard;
    std::unique_ptr<BannerManager> m_banners;
};
