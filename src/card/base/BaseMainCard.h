#pragma once

#include "card/base/CardStack.h"
#include "card/base/FrameHold.h"
#include "card/base/Opener.h"
#include "card/base/Services.h"
#include "globals/AppConfig.h"
#include "platform/TimedFade.h"

#include <QColor>

class QQuickItem;

/// A row of the card deck, as its card needs it.
struct DeckPage
{
    QString pageID;
    QString title;
    /// What follows "bg-card-" in the name of the background texture.
    QString backgroundImage;
    double displayOrder = 0;
    double footerHeight = 0;
};

/// The base of every screen: a header with its buttons, a background, and content that fades in.
///
/// A card holds the state and makes the decisions. It is shown by the QML file named after its class with
/// "View" at the end, whose root is a CardFrame with a required property `card`.
class BaseMainCard : public Opener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(QString myPageTitle READ myPageTitle NOTIFY pageTitleChanged)
    Q_PROPERTY(Type cardType READ cardType CONSTANT)
    Q_PROPERTY(QColor bgColor READ bgColor CONSTANT)
    Q_PROPERTY(QString bgTexture READ bgTexture CONSTANT)
    Q_PROPERTY(qreal footerHeight READ footerHeight CONSTANT)
    Q_PROPERTY(qreal arrival MEMBER m_arrival NOTIFY moved)
    Q_PROPERTY(bool isContentShown READ isContentShown NOTIFY contentShownChanged)
    /// How far the content has faded in, from 0 to 1.
    Q_PROPERTY(qreal contentFade READ contentFade NOTIFY contentFadeChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY searchingChanged)

public:
    enum class Type { Main, Sub, SubFeat, Pop };
    Q_ENUM(Type)

    static constexpr QRgb White = 0xFFFFFF;
    static constexpr QRgb PopGrey = 0x999999;

    struct Frame
    {
        QString title;
        Type type = Type::Sub;
        /// 0 for none. A picture wins over the colour.
        QRgb bgColor = AppConfig::SubCardBGColor;
        QString bgTexture = {};
        qreal footerHeight = 0;
    };

    BaseMainCard(Frame frame, Services& services);
    /// A main card: a page of the deck.
    BaseMainCard(const DeckPage& page, Services& services);

    const QString myPageID;
    const double myDisplayOrder = 0;

    const QString& myPageTitle() const { return m_frame.title; }
    Type cardType() const { return m_frame.type; }
    QColor bgColor() const;
    /// Empty if the card has no background picture, or the picture is not loaded.
    QString bgTexture() const;
    qreal footerHeight() const { return m_frame.footerHeight; }
    /// \a title, cut to the width that the header's button leaves.
    Q_INVOKABLE QString headerText(const QString& title, qreal availableWidth) const;

    bool isTopCard() const;
    bool isContentShown() const { return m_isContentShown; }
    qreal contentFade() const { return m_contentFade.value(); }
    /// In search mode a search field has taken the place of the header and the footer.
    bool isSearching() const { return m_isSearching; }
    void setSearching(bool isSearching);
    bool hidesFooter() const { return isCovered() || m_isSearching; }

    /// The frame is built; the card has not slid in yet. What opening a card does is done here, since a
    /// card that is made need not be opened.
    virtual void initComplete() {}
    /// The card has slid in.
    virtual void init() {}
    /// Runs updateData() and fades the content in.
    virtual void showContent();
    virtual void updateData() {}
    virtual void hideContent();
    /// The card starts to slide out, by whichever way: it lets go of what it holds and waits for.
    virtual void leave() {}
    /// Whether the device's back key acts as the header's Back or close button.
    virtual bool answersBackKey() const { return true; }

    Q_INVOKABLE virtual void menuButtonTriggeredHandler();
    Q_INVOKABLE virtual void backButtonTriggeredHandler();
    Q_INVOKABLE virtual void closeButtonTriggeredHandler();

    /// Opens \a card over this one, provided that this is the top card.
    void open(std::unique_ptr<BaseMainCard> card, Opening opening = {});

    Services& services() const { return m_services; }

signals:
    void menuBtnPressed();
    void backBtnPressed();
    void closeBtnPressed();
    void hideFooter();
    void showFooter();
    void pageTitleChanged();
    void contentShownChanged();
    void contentFadeChanged();
    void searchingChanged();

protected:
    DBModel& model() const { return m_services.model; }
    RemotingQueue& remote() const { return m_services.remote; }
    AppState& state() const { return m_services.state; }
    Routes& routes() const { return m_services.routes; }

    /// Keeps the next frame of the card's window back until \a answer has come and been shown, for at most
    /// \a limit, so that what the visitor did and its outcome show together.
    template <typename Answer>
    void holdFrameUntil(const Request<Answer>& answer, std::chrono::milliseconds limit)
    {
        m_frameHold.holdUntil(window(), answer, limit);
    }
    /// Draws a frame that is kept back at once, since the answer that it waits for no longer matters.
    void releaseFrame() { m_frameHold.release(); }

    void setPageTitle(const QString& title);
    /// Fades the content in, or hides it at once.
    void setContentShown(bool isShown);

private:
    friend class CardStack;
    friend class MountedCard;

    void announceFooter();
    /// Null while the card is not on the screen.
    QWindow* window() const;

    Frame m_frame;
    Services& m_services;
    /// How far the card has slid in, from 0 to 1.
    qreal m_arrival = 1;
    bool m_isContentShown = false;
    bool m_isSearching = false;
    bool m_hidesFooter = false;
    QPointer<QQuickItem> m_view;
    FrameHold m_frameHold;
    TimedFade m_contentFade{std::chrono::milliseconds(250)};
};

/// Cuts \a title to about what \a availableWidth can show.
QString cutTitle(const QString& title, qreal availableWidth, qreal scale);
