#include "bench/Figure.h"
#include "bench/LargeGuide.h"
#include "bench/probes/Probe.h"
#include "card/base/BaseMainCard.h"
#include "card/base/Routes.h"
#include "card/common/LoginPop.h"
#include "card/content/DrillDownMenu.h"
#include "card/planner/PersonalEventPop.h"
#include "card/planner/ProfilePop.h"
#include "models/DBModel.h"
#include "support/SteppedClock.h"

namespace {

Routes::Card mixedCard(Services& services, int number)
{
    Routes& routes = services.routes;
    switch (number % 10) {
    case 0:
        return routes.exhibitorDetail("Exhibitor", QString::number(1001 + number % 11));
    case 1:
        return routes.exhibitorsByCategory("Categories", "Lighting", {});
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

/// Resident memory after 300 cards have been opened, drawn and closed, against that after the first 30.
const Figure CardChurn("card-churn", "MB", [] {
    LargeGuide guide;
    Services& services = guide.services();
    SteppedClock clock;

    // Long enough for a slide, the card's answers and pictures, and a floor plan's opening moves.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bool isAnswered = false;
            services.model.getDeviceID().then(&clock, [&isAnswered] { isAnswered = true; });
            guide.runUntil([&isAnswered] { return isAnswered; });
            guide.idle(10);
            clock.step(200);
            guide.drawFrame();
        }
    };

    Comparison memory;
    for (int number = 0; number < 300; ++number) {
        Routes::Card card = mixedCard(services, number);
        const BaseMainCard* opened = card.get();
        services.stack.open(std::move(card), nullptr);
        watch(number % 10 == 2 ? 25 : 6);
        require(opened->isContentShown(), "A card never showed its content");
        services.stack.closeAll();
        watch(3);
        require(!services.stack.top(), "A card never closed");
        (number < 30 ? memory.baseline : memory.ours) = memoryFigure("VmRSS");
    }
    return memory;
});

} // namespace
