#pragma once

#include "card/base/MountedCard.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <list>

class Opener;
class QVariantAnimation;

/// What an opener wants of one opening. None of the steps runs once the opener is gone.
struct Opening
{
    /// The card has slid in and shows its content.
    std::function<void()> arrived = {};
    /// The card starts to slide out.
    std::function<void()> leaving = {};
    /// The card has slid out and is disposed of.
    std::function<void()> closed = {};
    bool movesOpener = true;
};

/// The cards that are open over the deck: slides them in and out, keeps touches away meanwhile, hands the
/// back key to the top one, and disposes of them.
class CardStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(bool hidesDeck READ hidesDeck NOTIFY changed)

public:
    static constexpr int SlideMs = 300;

    /// The cards' views go into a layer of their own on \a stage.
    CardStack(QQmlEngine& engine, QQuickItem& stage);
    ~CardStack() override;

    /// Slides \a card in, then runs its init() and showContent(). It is dropped unseen unless \a opener is
    /// on top, so that a double tap opens one card. The root screen, as no opener, can always open one.
    void open(std::unique_ptr<BaseMainCard> card, Opener* opener, Opening opening = {});
    /// Shows a card of the root screen at once.
    void put(std::unique_ptr<BaseMainCard> card, Opening opening = {});

    /// Slides \a card out, as its own Back or close button does.
    void close(const BaseMainCard* card);
    void closeAll();
    /// Takes \a card away at once, without its opener's steps.
    void dispose(const BaseMainCard* card);

    /// Puts the view \a name over the cards that are open now, even one that is leaving; a card opened later
    /// lies over it.
    std::unique_ptr<QQuickItem> lay(const QString& name, QVariantMap properties);

    /// Gives the device's back key to the top card. False if there is none.
    bool handleBackKey();

    BaseMainCard* top() const;
    bool isOnTop(const Opener* opener) const;
    /// Whether a card is open, or on its way in.
    bool coversDeck() const;
    /// Whether a card stands in place, so that nothing of the deck can be seen.
    bool hidesDeck() const;

signals:
    void changed();

private:
    enum class Phase { Arriving, InPlace, Leaving };

    struct Entry
    {
        MountedCard card;
        QPointer<Opener> opener;
        bool hasOpener;
        Opening opening;
        Phase phase = Phase::Arriving;
        QPointer<QVariantAnimation> slide = {};
    };

    Entry& add(std::unique_ptr<BaseMainCard> card, Opener* opener, Opening opening);
    Entry* entryOf(const BaseMainCard* card);
    void slide(Entry& entry, qreal target, void (CardStack::*done)(Entry&));
    void arrive(Entry& entry);
    void depart(Entry& entry);
    void update();
    QQuickItem& layer();

    static void place(Entry& entry, qreal arrival);
    static void setOpenerCovered(const Entry& entry, bool isCovered);
    static void runStep(const Entry& entry, std::function<void()> Opening::*step);

    QQmlEngine& m_engine;
    QQuickItem& m_stage;
    std::unique_ptr<QQuickItem> m_layer;
    std::list<Entry> m_entries;
};
