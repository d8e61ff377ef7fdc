/*
 * Plays a visitor who takes weighted random actions, from taps to network faults and restarts, and
 * checks that the guide can still be left afterwards. step() draws an action, writes it to the
 * trail, carries it out and lets some time pass. The counts in m_experience feed back into the
 * draws: aim() favours targets tapped less often, and familiarity() makes going back likelier on
 * well-known cards. leave() returns to the deck and then exits from it, which gives setOut() the
 * home screen that it needs.
 */
#include "soak/RandomVisitor.h"

#include "card/content/HTMLSub.h"
#include "card/floorplan/BoothMapView.h"
#include "card/planner/ApptDetailSub.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "shell/HomeScreen.h"
#include "shell/Main.h"
#include "soak/Dice.h"
#include "soak/Targets.h"
#include "support/TestGuide.h"

#include <QJsonObject>
#include <QKeySequence>
#include <QRegularExpression>

#include <numeric>
#include <typeinfo>

using Fault = DemoServer::Fault;

namespace {

// Besides plain words, these hold what a search or a label could trip over: the wildcards % and _,
// both kinds of quote, a tag with characters beyond ASCII, and a lone space.
const QStringList Words{"garden", "a", "t", "o", "tandem", "lu", "light", "10", "%", "_'\"|", "<b>é🌿", " "};

bool takesText(const QQuickItem* item)
{
    return item && item->isVisible() && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

QQuickItem* wayOut(const Screen& screen)
{
    // The first name found wins, so Cancel goes before the other two; null means that the screen
    // offers none of them.
    for (const char* name : {"Cancel", "backButton", "closeButton"}) {
        if (QQuickItem* button = screen.find(name))
            return button;
    }
    return nullptr;
}

} // namespace

RandomVisitor::RandomVisitor(TestGuide& guide, Dice& dice, Experience& experience, std::ostream& trail)
    : m_guide(guide)
    , m_screen(guide.screen)
    , m_dice(dice)
    , m_experience(experience)
    , m_trail(trail)
{}

void RandomVisitor::step()
{
    const QQuickItem* field = m_screen.window().activeFocusItem();
    // An empty field raises the weight of typing from 2 to 200. With a familiarity of 1, no dialog
    // and no card that adds an action, the others come to 90.5, so typing is drawn about 69 times
    // in 100.
    const bool awaitsText = takesText(field) && field->property("text").toString().isEmpty();
    const struct
    {
        const char* name;
        void (RandomVisitor::*act)();
        double weight;
    } actions[] = {
        {"tap", &RandomVisitor::tapTarget, 55},
        {"tap anywhere", &RandomVisitor::tapAnywhere, 3},
        {"double tap", &RandomVisitor::doubleTap, 3},
        {"hold", &RandomVisitor::holdWhileSomethingHappens, 2},
        {"swipe", &RandomVisitor::swipe, 10},
        {"pinch", &RandomVisitor::pinch, 2},
        {"type", &RandomVisitor::type, awaitsText ? 200.0 : 2},
        {"key", &RandomVisitor::pressKey, 5},
        {"back", &RandomVisitor::pressBack, 1 + 3 * familiarity()},
        {"answer", &RandomVisitor::answerDialog, m_guide.fakes.dialogs.open.isEmpty() ? 0.0 : 200},
        {"sign in", &RandomVisitor::signIn, cardName() == "LoginPop" ? 15.0 : 0},
        {"keyword", &RandomVisitor::lookUpKeyword, cardName() == "KeywordSearchMain" ? 40.0 : 0},
        {"event", &RandomVisitor::openEvent, cardName() == "VeltoMain" ? 15.0 : 0},
        {"shared booth", &RandomVisitor::openSharedBooth, cardName() == "HallsMain" ? 15.0 : 0},
        {"unlinked card", &RandomVisitor::openUnlinkedCard, isOnDeck() ? 0.5 : 0},
        {"switch away", &RandomVisitor::switchAway, 2},
        {"notify", &RandomVisitor::notify, 0.4},
        {"turn", &RandomVisitor::turnDevice, 1},
        {"network", &RandomVisitor::changeNetwork, 3},
        {"restart", &RandomVisitor::restart, 0.1},
    };
    QList<double> weights;
    for (const auto& action : actions)
        weights.append(action.weight);
    const auto& action = actions[m_dice.weigh(weights)];

    // Written and flushed before the action, so that after a crash the trail ends with the step
    // that led to it.
    m_trail << cardName() << ": " << action.name << std::endl;
    (this->*action.act)();
    letTimePass();
    // The name is asked for again, so the step counts for the card that the action has led to, not
    // for the one it began on.
    ++m_experience.steps[cardName()];
}

void RandomVisitor::leave()
{
    // A stalled call would hold the sign-in until its time is up, which is on the wall clock.
    m_guide.server.release();
    // Not every device has a back key, and not every card answers it.
    const bool hasBackKey = m_dice.oneIn(2);
    m_trail << cardName() << ": leave, " << (hasBackKey ? "with" : "without") << " the key" << std::endl;

    // The condition does the work itself: each round answers the open dialogs with their first
    // button, settles, and tries one way out. It then returns false, so that the next round judges
    // the result.
    const bool hasLeftCards = m_screen.waitFor([&] {
        while (!m_guide.fakes.dialogs.open.isEmpty())
            m_guide.fakes.dialogs.press(m_guide.fakes.dialogs.open.first().buttons.first());
        m_screen.settle();
        if (isOnDeck())
            return true;
        // The top card is asked for only once the services exist, as in cardName().
        const BaseMainCard* card = m_guide.root().services() ? m_guide.topCard() : nullptr;
        if (hasBackKey && card && card->answersBackKey())
            pressBack();
        else if (QQuickItem* button = wayOut(m_screen))
            m_screen.tap(button);
        return false;
    });
    ASSERT_TRUE(hasLeftCards) << cardName() << " cannot be left: " << m_screen.texts().join(" | ");

    const QQuickItem* deck = m_screen.find("deck");
    // Going back is tested from a resting page, so that a slide which never ends is reported as
    // such.
    ASSERT_TRUE(m_screen.waitFor([deck] { return deck->property("isAtRest").toBool(); }))
        << "The deck is stuck between pages: " << m_screen.texts().join(" | ");

    // A random step back may have set this already, and the wait below would then prove nothing.
    m_guide.fakes.device.hasExited = false;
    const bool hasExited = m_screen.waitFor([this] {
        m_guide.back();
        return m_guide.fakes.device.hasExited;
    });
    ASSERT_TRUE(hasExited) << "The deck cannot be left: " << m_screen.texts().join(" | ");
    EXPECT_TRUE(m_guide.root().home()->deck()->isFooterShown());
    EXPECT_FALSE(isShielded(m_screen.reach("menuButton")));
}

void RandomVisitor::setOut()
{
    // Needs a home screen, which is not checked here.
    CardNavigator* deck = m_guide.root().home()->deck();
    deck->changeCard(m_dice.pick(deck->pageIDs()));
    letTimePass();
}

void RandomVisitor::mendNetwork()
{
    // Three separate things: what the device reports, how coming calls are treated, and the calls
    // already held back.
    m_guide.fakes.reachability.reachable = true;
    m_guide.server.setFault(Fault::None);
    m_guide.server.release();
}

void RandomVisitor::tapTarget()
{
    m_screen.tapAt(aim());
}

void RandomVisitor::tapAnywhere()
{
    m_screen.tapAt(anywhere());
}

void RandomVisitor::doubleTap()
{
    // Aimed once for both taps; a second aim() could choose another target and would count twice.
    // The gap is 0 to 99.
    const QPointF point = aim();
    m_screen.tapAt(point);
    m_screen.advance(m_dice.below(100));
    m_screen.tapAt(point);
}

void RandomVisitor::holdWhileSomethingHappens()
{
    const QPointF point = aim();
    // The finger stays down while the action may change the card beneath it, and is lifted at the
    // same point whatever lies there by then.
    m_screen.press({point});
    (this
         ->*m_dice.pick(
             QList{&RandomVisitor::pressBack, &RandomVisitor::switchAway, &RandomVisitor::type}))();
    letTimePass();
    m_screen.release({point});
}

void RandomVisitor::swipe()
{
    const QPointF from = anywhere();
    const QPointF to = anywhere();
    // From (100, 400) to (250, 90), the ends to choose from are (100, 90), (100, 0), (250, 400)
    // and (250, 90): upright, up to the top edge, level and slanting.
    m_screen.swipe(from, m_dice.pick<QPointF>({{from.x(), to.y()}, {from.x(), 0}, {to.x(), from.y()}, to}));
}

void RandomVisitor::pinch()
{
    m_screen.pinch(anywhere(), m_dice.below(400.0), m_dice.below(400.0));
}

void RandomVisitor::type()
{
    m_screen.type(m_dice.pick(Words));
}

void RandomVisitor::pressKey()
{
    const Qt::Key key =
        m_dice.pick<Qt::Key>({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace,
                              Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_End});
    m_trail << "    " << QKeySequence(key).toString() << std::endl;
    // below(3) gives 0 to 2 and the loop includes 0, so the key is pressed one to three times.
    for (int times = m_dice.below(3); times >= 0; --times)
        m_screen.key(key);
}

void RandomVisitor::pressBack()
{
    emit m_guide.fakes.stage.backKeyPressed();
}

void RandomVisitor::answerDialog()
{
    FakeDialogs& dialogs = m_guide.fakes.dialogs;
    // Needs an open dialog. step() sees to that with a weight of 0 when there is none, since such
    // an action is never drawn.
    dialogs.press(m_dice.pick(dialogs.open.first().buttons));
}

void RandomVisitor::switchAway()
{
    emit m_guide.fakes.stage.deactivated();
    letTimePass();
    // As if it had been away for long enough to synchronise.
    if (!m_dice.oneIn(4))
        Utility::resetLocalLastSync();
    emit m_guide.fakes.stage.activated();
}

void RandomVisitor::notify()
{
    // Only the first carries HTML; the others are an object without it, a bare string and null.
    emit m_guide.fakes.push.foregroundNotification(m_dice.pick<QJsonValue>(
        {QJsonObject{{"html", "<h2>Doors open</h2>"}}, QJsonObject{{"custom", 7}}, "text", {}}));
}

void RandomVisitor::turnDevice()
{
    FakeStage& stage = m_guide.fakes.stage;
    // The + 1 takes in Unknown, as below() leaves out its limit. The two orientations are drawn
    // apart and may disagree.
    stage.held = Stage::Orientation(m_dice.below(int(Stage::Orientation::Unknown) + 1));
    stage.screen = m_dice.pick(QList{Stage::Orientation::Default, Stage::Orientation::UpsideDown});
    emit stage.resized();
}

void RandomVisitor::changeNetwork()
{
    // Half of the draws mend the network, one in twelve makes it unreachable, and five in twelve
    // set a fault. Unreachable lasts until a later mending.
    if (m_dice.oneIn(2)) {
        mendNetwork();
    } else if (m_dice.oneIn(6)) {
        m_guide.fakes.reachability.reachable = false;
    } else {
        const Fault fault =
            m_dice.pick(QList{Fault::Refuse, Fault::Stall, Fault::Drop, Fault::LoseReply, Fault::Garbage});
        const QString target = m_dice.pick<QString>({"", "", "Add", "Remove", "Update", "DataPush", "/"});
        m_trail << "    fault " << int(fault) << " of '" << target << "'" << std::endl;
        m_guide.server.setFault(fault, target);
    }
}

void RandomVisitor::restart()
{
    m_guide.quit();
    m_guide.launch();
}

void RandomVisitor::signIn()
{
    for (const auto& [prompt, text] :
         {std::pair("Username", DemoAccount::Email), std::pair("Password", DemoAccount::Password)}) {
        tapIfShown(prompt);
        // Selects what earlier random typing has left in the field, so that the text replaces it.
        m_screen.key(Qt::Key_A, Qt::ControlModifier);
        m_screen.type(text);
    }
    m_screen.key(Qt::Key_Return);
}

void RandomVisitor::lookUpKeyword()
{
    tapIfShown("searchField");
    m_screen.key(Qt::Key_A, Qt::ControlModifier);
    m_screen.type("garden");
    m_screen.key(Qt::Key_Return);
    letTimePass();
    m_screen.tapAt(anywhere());
}

void RandomVisitor::openEvent()
{
    tapIfShown("Calendar");
    tapIfShown("Team dinner");
}

void RandomVisitor::openSharedBooth()
{
    tapIfShown("Garden Hall (B)");
    // Guarded, because the map may be deleted while events run below. A card without such a
    // property gives null, and the visit ends here.
    const QPointer map = m_guide.topCard()->property("map").value<BoothMapView*>();
    if (!map)
        return;
    // Released in every round, since a stalled server may hold further calls that the map makes
    // later.
    EXPECT_TRUE(m_screen.waitFor([&] {
        m_guide.server.release();
        return !map || map->phase() != BoothMapView::Phase::Loading;
    }));
    m_screen.advance(2500);
    // Sheet, map and booth are looked up after the pause, which may have changed them. The centre
    // is in the sheet's coordinates and has to be mapped for the tap.
    if (const QQuickItem* sheet = m_screen.find("sheet"); sheet && map && map->booth("1002"))
        m_screen.tapAt(sheet->mapToScene(map->booth("1002")->centre()));
}

/// Nothing in the guide leads to these two.
void RandomVisitor::openUnlinkedCard()
{
    Services& services = m_guide.services();
    if (m_dice.oneIn(2))
        m_guide.topCard()->open(std::make_unique<ApptDetailSub>("Appointment", "1", services));
    else
        m_guide.topCard()->open(std::make_unique<HTMLSub>("Notice", "<b>Doors open</b>", services));
}

void RandomVisitor::tapIfShown(const QString& name)
{
    // An item that is not there is no failure, as earlier steps may have led elsewhere.
    if (QQuickItem* item = m_screen.find(name))
        m_screen.tap(item);
    m_screen.settle();
    letTimePass();
}

/// Often too little of it for a slide to end or for the database to answer.
void RandomVisitor::letTimePass()
{
    m_screen.advance(m_dice.pick(QList{0, 40, 160, 400, 400, 400, 700, 2500}));
    if (!m_guide.root().services() || m_dice.oneIn(5))
        return;

    // As the context of the continuation, it keeps a late answer from writing to isAnswered after
    // this function has returned.
    const QObject owner;
    bool isAnswered = false;
    m_guide.services().model.getSQLVersion().then(&owner, [&isAnswered] { isAnswered = true; });
    EXPECT_TRUE(m_screen.waitFor([&isAnswered] { return isAnswered; }));
}

/// The steps taken on this card, against those on an average one.
double RandomVisitor::familiarity() const
{
    // With 30 steps here and 10 and 20 on two other cards, this is 30 * 3 / 61, about 1.48, which
    // gives going back a weight of about 5.4. Starting the sum at 1.0 avoids a division by zero
    // before the first step and keeps the fraction.
    const QHash<QString, int>& steps = m_experience.steps;
    return steps.value(cardName()) * steps.size() / std::accumulate(steps.begin(), steps.end(), 1.0);
}

bool RandomVisitor::isOnDeck() const
{
    // Home is tested first, so the services are not touched while there is none.
    return m_guide.root().home() && !m_guide.services().stack.top();
}

QString RandomVisitor::cardName() const
{
    // 8LoginPop becomes LoginPop, the form that step() compares with.
    const BaseMainCard* card = m_guide.root().services() ? m_guide.topCard() : nullptr;
    // The compiler puts the length of a class's name before it.
    return card ? QString(typeid(*card).name()).remove(QRegularExpression("^\\d+")) : "no card";
}

QPointF RandomVisitor::anywhere()
{
    return QPoint(m_dice.below(m_screen.window().width()), m_dice.below(m_screen.window().height()));
}

QPointF RandomVisitor::aim()
{
    const QList<Target> targets = targetsOn(m_screen.window());
    if (targets.isEmpty())
        return anywhere();

    const QString card = cardName();
    QList<double> weights;
    // A target never tapped weighs 1, one tapped three times 0.25. The key joins card and target,
    // so a button of the same name is counted apart on each card.
    for (const Target& target : targets)
        weights.append(1.0 / (1 + m_experience.taps.value(card + target.name)));
    const auto& [name, place] = targets[m_dice.weigh(weights)];
    ++m_experience.taps[card + name];
    m_trail << "    " << name << std::endl;
    // Any point of the target will do, not just its centre, so its edges are tried too.
    return place.topLeft() + QPointF(m_dice.below(place.width()), m_dice.below(place.height()));
}
