/*
 * Tells how much resident memory stays behind when one running guide opens and closes 300 cards.
 * For every number, mixedCard builds a card, the stack opens it, watch draws frames while the
 * stepped clock moves on, and the stack is closed again. Long lists are scrolled and floor plans
 * awaited in between, so that their heavier content is really built. Memory is read only after the
 * closing, so it is the remains that are compared, not the needs of an open card.
 */
#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "bench/probes/Probe.h"
#include "card/base/BaseMainCard.h"
#include "card/base/Routes.h"
#include "card/common/LoginPop.h"
#include "card/content/DrillDownMenu.h"
#include "card/floorplan/FloorSub.h"
#include "card/planner/PersonalEventPop.h"
#include "card/planner/ProfilePop.h"
#include "models/DBModel.h"
#include "support/Items.h"
#include "support/SteppedClock.h"

namespace {

/// The places in the mix of the cards that list hundreds of rows.
const QList<int> LongLists{1, 4, 5};

// The last digit picks the kind of card, and some kinds vary further. Number 2 opens hall B and 12
// hall C; number 10 shows exhibitor 1011 and 110 shows 1001 again. The sessions are 504 and 502 by
// turns, for 3, 13, 23 and so on.
Routes::Card mixedCard(Services& services, int number)
{
    Routes& routes = services.routes;
    switch (number % 10) {
    case 0:
        return routes.exhibitorDetail("Exhibitor", QString::number(1001 + number % 11));
    case 1:
        return routes.exhibitorsByCategory("Categories", "Shade & Structures", "Pergolas & Gazebos");
    case 2:
        return routes.floorPlan({"Hall", number % 20 == 2 ? "B" : "C"});
    case 3:
        return routes.sessionDetail("Session", QString::number(501 + number % 4));
    case 4:
        return routes.sessionList(SessionFilter::Date, "Dates", "Wednesday, Oct 19");
    case 5:
        return routes.exhibitorListing("B", ListingType::Hall, "Hall");
    case 6:
        return std::make_unique<DrillDownSub>("Menu", "Services", services);
    case 7:
        return std::make_unique<PersonalEventPop>("Event", "", services);
    case 8:
        return std::make_unique<ProfilePop>("Account", services);
    default:
        return std::make_unique<LoginPop>("Log In", services);
    }
}

/// Scrolls the rows of the list on the screen by a few screens, so that they are reused.
void browseList(LargeGuide& guide)
{
    const QList<QQuickItem*> items = drawnItems(guide.window().contentItem());
    // The list is known by its properties: a label field, and more than 100 rows.
    const auto list = std::ranges::find_if(items, [](const QQuickItem* item) {
        return item->property("labelField").isValid() && item->property("count").toInt() > 100;
    });
    require(list != items.end(), "A list card has too few rows");
    for (int step = 1; step <= 3; ++step) {
        (*list)->setProperty("contentY", step * (*list)->height());
        guide.drawFrame();
    }
}

/// Resident memory after 300 cards have been opened, drawn and closed, against that after the first 30.
const Figure CardChurn("card-churn", "MB", [] {
    LargeGuide guide;
    Services& services = guide.services();
    SteppedClock clock;

    // Each frame is a fifth of a second later, and waits for the answers of the database.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bool isAnswered = false;
            // The flag may live on this stack frame because runUntil waits here until the callback
            // has set it.
            services.model.getDeviceID().then(&clock, [&isAnswered] { isAnswered = true; });
            guide.runUntil([&isAnswered] { return isAnswered; });
            guide.idle(10);
            clock.step(200);
            guide.drawFrame();
        }
    };

    // Overwritten after each card, so the baseline ends as the reading after number 29 and ours as
    // that after 299: three rounds of the mix against thirty.
    Comparison memory;
    for (int number = 0; number < 300; ++number) {
        Routes::Card card = mixedCard(services, number);
        // Taken before the move, which leaves the unique pointer empty.
        BaseMainCard* opened = card.get();
        services.stack.open(std::move(card), nullptr);
        watch(6);
        if (auto* plan = qobject_cast<FloorSub*>(opened)) {
            // The condition draws a frame itself, because the clock stands still unless watch
            // steps it.
            guide.runUntil([&] {
                watch(1);
                return plan->map()->phase() == BoothMapView::Phase::Shown;
            });
            watch(10);
        } else if (LongLists.contains(number % 10)) {
            browseList(guide);
        }
        // Has to come before closeAll, after which the card may no longer exist.
        require(opened->isContentShown(), "A card never showed its content");
        services.stack.closeAll();
        watch(3);
        require(!services.stack.top(), "A card never closed");
        (number < 30 ? memory.baseline : memory.ours) = memoryFigure("VmRSS");
    }
    return memory;
});

} // namespace
