/*
 * Follows a visitor from the callout over a booth, through the search for a nearby exhibitor, to a
 * route. Two booths in one hall share a single sheet, while booths in different halls get three
 * steps: leaving the first hall, crossing the overview and finding the booth. The tests reach
 * these cards either by taps or by putting a card with a ready Journey on the stack, which also
 * allows booths and halls that no plan draws. Since plans load and fade in over time, markers and
 * texts are read after waitForPlan, except where the timing or an early way back is itself under
 * test.
 */
#include "card/floorplan/DirectionsMultiSub.h"
#include "card/floorplan/DirectionsSingleSub.h"
#include "card/floorplan/PlanTest.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// One target lies in hall B and the other in hall C, so the same starting booth in B gives a
// single sheet for the first and three steps for the second.
const QString Tile = "Tandem Tile";
const FloorTarget ToTile{"Garden Hall (B)", "B", "1002", FloorTarget::Mode::Navigation, Tile};
const FloorTarget ToKitchens{"Hearth Hall (C)", "C", "3001", FloorTarget::Mode::Navigation,
                             "Étincelle Outdoor Kitchens"};

struct Directions : PlanTest
{
    Directions() { start(); }

    void setOutFrom(const QString& exhibitor)
    {
        screen.tap("Get Directions");
        // Eight characters may leave several results, as "Tandem T" does for Tandem Tile, Tandem
        // Timber and Tandem Turf, so the tap that follows goes by the full name.
        screen.type(exhibitor.left(8));
        screen.tap(exhibitor);
        waitForPlan();
    }

    void goToStep(int step)
    {
        screen.tap(QString("Step %1").arg(step));
        waitForPlan();
    }

    /// The point of the sheet on which a marker rests; none if it is not shown.
    std::optional<QPointF> tipOf(const QString& marker) const
    {
        // A marker points with the middle of its lower edge: one 20 wide and 30 high at (90, 70)
        // rests on (100, 100). The result is in the coordinates of the marker's parent, the same
        // as a booth's centre.
        const QQuickItem* item = screen.find(marker);
        return item ? std::optional(item->position() + QPointF(item->width() / 2, item->height()))
                    : std::nullopt;
    }

    /// Waits for the top card's plan, and expects its marks to be in place so long after it has faded in.
    void expectArrivals(const QList<std::pair<QByteArray, int>>& expected)
    {
        constexpr int watchMs = 2000;
        constexpr int frameMs = SteppedClock::FrameMs;
        ASSERT_TRUE(::waitFor([this] { return map().phase() == BoothMapView::Phase::Shown; }));
        // The expected times count from the end of these 500 ms, not from the moment the plan is
        // shown.
        screen.advance(500);

        QHash<QByteArray, int> arrivals;
        for (int time = 0; time < watchMs; time += frameMs, screen.advance(frameMs)) {
            // These are names of properties of the marks object and must be kept in step with it,
            // as a misspelt one would yield a null mark.
            for (const char* name : {"upperLabel", "lowerLabel", "line", "startMarker", "endMarker"}) {
                const QObject* mark = map().marks()->property(name).value<Mark*>();
                if (mark->property("arrival") == 1 && !arrivals.contains(name))
                    arrivals.insert(name, time);
            }
        }
        // A mark is noticed at the first frame that finds it in place, hence the extra frame and
        // the tolerance of two. With frames of 16 ms, an expected 650 accepts 634 to 698. A mark
        // that never arrives reads as 0 and so fails.
        for (const auto& [name, time] : expected)
            EXPECT_NEAR(arrivals.value(name), time + frameMs, 2 * frameMs) << name.constData();
    }

    bool showsLine() const { return !map().marks()->line()->drawing().shapes.isEmpty(); }
};

using DirectionsTour = Directions;

} // namespace

TEST_F(Directions, ThePlanPointsAtTheBoothAndSearchesForWhereTheVisitorIs)
{
    openPlan(ToKitchens);
    EXPECT_THAT(screen.texts(), IsSupersetOf({ToKitchens.exhName, ToKitchens.booth}));
    EXPECT_GE(sceneRect(screen.find(ToKitchens.exhName)).top(),
              sceneRect(screen.find("Get Directions")).bottom());
    EXPECT_EQ(hueOf("3001"), "red");
    // While the plan points at its target, a tap on another booth does not tint it.
    screen.tapAt(placeOf("3002"));
    waitForQuiet();
    EXPECT_EQ(hueOf("3002"), "grey");

    screen.tap("Get Directions");
    screen.type("5");
    EXPECT_TRUE(screen.shows("5 Oaks Fire Bowls"));
    EXPECT_TRUE(screen.shows("B1009"));
    screen.type("zz");
    EXPECT_TRUE(screen.shows("No Results"));
    // Three deletions undo "5zz". The emptied field must show the prompt and Cancel alone, with
    // neither results nor the "No Results" message.
    for (int letter = 0; letter < 3; ++letter)
        screen.key(Qt::Key_Backspace);
    waitForQuiet();
    EXPECT_THAT(screen.texts(), testing::UnorderedElementsAre("What exhibitor are you near?", "Cancel"));
    screen.tap("Cancel");
    EXPECT_TRUE(screen.shows("Get Directions"));
}

TEST_F(Directions, WithinAHallARouteJoinsTheTwoBooths)
{
    openPlan(ToTile);
    setOutFrom("5 Oaks Fire Bowls");

    EXPECT_TRUE(screen.shows("Find Tandem Tile in Booth 1002."));
    EXPECT_EQ(tipOf("marker-start"), map().booth("1009")->centre());
    EXPECT_EQ(tipOf("marker-end"), map().booth("1002")->centre());
    EXPECT_TRUE(showsLine());
    EXPECT_EQ(hueOf("1009"), "green");
    EXPECT_THAT(fakes.analytics.events, Contains("Get Directions: B"));

    // Back from the route leads to the plan with its callout, not to the search in which the start
    // was chosen.
    back();
    waitForPlan();
    EXPECT_TRUE(screen.shows("Get Directions"));
    EXPECT_TRUE(screen.shows(Tile));
}

TEST_F(Directions, AcrossHallsThereAreThreeSteps)
{
    openPlan(ToKitchens);
    setOutFrom(Tile);
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Leave Garden Hall (B).", "You Are Here."}));
    EXPECT_EQ(tipOf("marker-start"), map().booth("1002")->centre());

    goToStep(2);
    EXPECT_TRUE(screen.shows("Go to Hearth Hall (C)."));
    // The overview draws halls rather than booths, so the markers rest on the places of halls B
    // and C, and no line joins them.
    EXPECT_EQ(tipOf("marker-start"), QPointF(446, 183));
    EXPECT_EQ(tipOf("marker-end"), QPointF(238, 160));
    EXPECT_FALSE(showsLine());

    // Step 1 is tapped before the plan of step 3 has been waited for, and the card must still end
    // up on step 3.
    screen.tap("Step 3");
    screen.tapAt(sceneRect(screen.find("Step 1")).center());
    waitForPlan();
    EXPECT_TRUE(screen.shows("Find Étincelle Outdoor Kitchens in Booth 3001."));
    EXPECT_EQ(tipOf("marker-start"), std::nullopt);
    EXPECT_EQ(tipOf("marker-end"), map().booth("3001")->centre());
    EXPECT_EQ(fakes.analytics.events.count("Multi-Step Directions: B to C"), 1);

    // Going back lets go of the pictures that the steps loaded for hall B and the overview. The
    // one of hall C stays, because the plan underneath shows that hall.
    emit fakes.stage.backKeyPressed();
    EXPECT_FALSE(holdsTexture("B") || holdsTexture("OO"));
    EXPECT_TRUE(holdsTexture("C"));
}

TEST_F(Directions, TheMarksArriveOneAfterTheOther)
{
    CardStack& stack = services().stack;
    // The card is put on the stack without waiting for its plan, so that the marks are watched
    // from the start.
    stack.put(services().routes.floorPlan(ToTile));
    expectArrivals({{"upperLabel", 650}, {"lowerLabel", 750}, {"line", 1000}});

    stack.put(
        std::make_unique<DirectionsSingleSub>(Journey{"B", "1009", "B", "Garden", "1002", Tile}, services()));
    expectArrivals({{"startMarker", 750}, {"endMarker", 1000}, {"line", 1250}});

    stack.put(
        std::make_unique<DirectionsMultiSub>(Journey{"B", "1002", "C", "Hearth", "3001", Tile}, services()));
    auto* steps = static_cast<DirectionsMultiSub*>(topCard());
    expectArrivals({{"startMarker", 750}, {"lowerLabel", 1000}, {"line", 1250}});
    // Steps count from 0 here, so 1 is the button "Step 2" and 2 is "Step 3". Each choice starts
    // the arrivals afresh.
    steps->stepSelected(1);
    expectArrivals({{"startMarker", 750}, {"endMarker", 1000}});
    steps->stepSelected(2);
    expectArrivals({{"endMarker", 750}, {"upperLabel", 1000}, {"lowerLabel", 1250}, {"line", 1500}});
}

TEST_F(Directions, WhatIsNotOnAPlanLosesItsMarkerAndTheRestStillShows)
{
    // No booth is called "gone": the start loses its marker and the line has nothing to join, but
    // the destination is still marked.
    open(
        std::make_unique<DirectionsSingleSub>(Journey{"B", "gone", "B", "Garden", "1002", Tile}, services()));
    waitForPlan();
    EXPECT_TRUE(screen.shows("Find Tandem Tile in Booth 1002."));
    EXPECT_TRUE(tipOf("marker-end"));
    EXPECT_FALSE(tipOf("marker-start") || showsLine());

    // Hall M has no plan and no place on the overview, and the last booth is not drawn either.
    // Each step must cope with its own gap: a message on the first, one marker on the second, a
    // bare sheet on the third.
    open(std::make_unique<DirectionsMultiSub>(Journey{"M", "1", "B", "Garden", "gone", Tile}, services()));
    waitForPlan();
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Leave this hall.", "This floor plan is not available."}));
    goToStep(2);
    EXPECT_TRUE(tipOf("marker-end"));
    EXPECT_FALSE(tipOf("marker-start"));
    goToStep(3);
    EXPECT_TRUE(screen.shows("Find Tandem Tile in Booth gone."));
    EXPECT_TRUE(screen.shows("sheet"));
    EXPECT_FALSE(tipOf("marker-end") || showsLine());
}

TEST_F(Directions, TheLastStepKeepsRoomAboveThePlanForTheCalloutThatComesAndNoMore)
{
    // Opens the card, measures the sheet on its last step and closes the card again, so that the
    // three measurements do not build on one another.
    const auto lastSheet = [this](const QString& booth, const QString& name) {
        open(std::make_unique<DirectionsMultiSub>(Journey{"C", "3001", "B", "Garden", booth, name},
                                                  services()));
        waitForPlan();
        goToStep(3);
        const QRectF sheet = sceneRect(screen.find("sheet"));
        back();
        return sheet;
    };
    const QRectF undrawn = lastSheet("gone", Tile);
    const QRectF boothOnly = lastSheet("1002", "");
    const QRectF withName = lastSheet("1002", Tile);
    // A larger top lies further down: no callout needs the least room, one with the booth alone
    // needs more, and one with the name as well needs the most.
    EXPECT_LT(undrawn.top(), boothOnly.top());
    EXPECT_LT(boothOnly.top(), withName.top());
}

TEST_F(Directions, BackBeforeTheHallRowsHaveComeLoadsAndReportsNothing)
{
    fakes.analytics.events.clear();
    services().stack.put(
        std::make_unique<DirectionsMultiSub>(Journey{"B", "1002", "C", "Hearth", "3001", Tile}, services()));
    // The key comes straight after the card, with no wait between, so the card is gone before its
    // rows arrive. The wait afterwards gives a late answer the time to do harm.
    emit fakes.stage.backKeyPressed();
    waitForQuiet();
    EXPECT_THAT(fakes.analytics.events, testing::IsEmpty());
    EXPECT_FALSE(holdsTexture("OO"));
}

TEST_F(DirectionsTour, WithinAndAcrossHalls)
{
    // The name is read from the test data, so the callout is pictured with whatever exhibitor 1005
    // is called there.
    const QString longName = texts("SELECT ExhName FROM Exhibitors WHERE ExhID = '1005'").value(0);
    openPlan({"Garden Hall (B)", "B", "1010", FloorTarget::Mode::Navigation, longName});
    saveShot("floorplan-callout");
    screen.tap("Get Directions");
    screen.type("al");
    saveShot("floorplan-search");
    screen.tap("Cancel");
    screen.tap("Get Directions");
    screen.type("Alder & Ash");
    // The result is picked by its place, not by the name that was typed.
    screen.tap("Garden Stage");
    waitForPlan();
    saveShot("floorplan-route");

    openPlan(ToKitchens);
    setOutFrom("5 Oaks Fire Bowls");
    saveShot("floorplan-step-1");
    goToStep(2);
    saveShot("floorplan-step-2");
    goToStep(3);
    saveShot("floorplan-step-3");
}
