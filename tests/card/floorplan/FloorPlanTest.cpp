/*
 * Opens hall plans and checks how they are fitted, moved, tapped, turned and released again. Data
 * that must be there from the beginning is arranged before start(), and changes to a running app
 * go through sql() afterwards; replaced pictures are written to the storage before the plan that
 * reads them opens. A plan loads in phases, so most tests wait for it before they read its pose,
 * its booths or the hue of a booth on the screen. The texture of a hall is held while its plan is
 * up and is gone once another card covers it or Back closes it.
 */
#include "card/floorplan/HallsMain.h"
#include "card/floorplan/PlanTest.h"
#include "globals/AppState.h"
#include "pictures/MyAssetManager.h"

#include <QFile>
#include <QPainter>

using testing::Contains;
using testing::ElementsAre;
using Orientation = Stage::Orientation;

namespace {

using FloorPlan = PlanTest;
using FloorPlanTour = PlanTest;

const QString Unavailable = "This floor plan is not available.";

qreal distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

TEST_F(FloorPlan, AHallOpensFittedAboveItsBannerAndLetsGoOfItsPictureOnBack)
{
    // An outline that cannot be read costs the plan that one booth: 1004 is missing below, while
    // its neighbour 1005 is there.
    arrange("UPDATE Builder SET Points = '0,0|oops' WHERE HallID = 'B' AND Booth = '1004'");
    start();
    goTo("FloorPlan");
    // The second visit shows that the picture can be loaded again after it was let go, and that
    // each visit is reported once more.
    for (int visit = 1; visit <= 2; ++visit) {
        screen.tap("Garden Hall (B)");
        waitForPlan();
        ASSERT_TRUE(screen.shows("banner"));
        // As wide as the screen, or, on a screen too wide for the plan, as high as the room above the banner
        // and centred across.
        const QRectF sheet = sceneRect(screen.find("sheet"));
        const qreal bannerTop = sceneRect(screen.find("banner")).top();
        const qreal width = screen.window().width();
        // Equal margins on the left and the right mean that the sheet is centred across.
        EXPECT_NEAR(sheet.left(), width - sheet.right(), 0.5);
        EXPECT_TRUE(std::abs(sheet.width() - width) < 0.5 || std::abs(sheet.bottom() - bannerTop) < 0.5)
            << sheet.width() << " wide, " << bannerTop - sheet.bottom() << " above the banner";
        EXPECT_LE(sheet.bottom(), bannerTop + 0.5);
        EXPECT_FALSE(map().booth("1004"));
        EXPECT_TRUE(map().booth("1005"));
        EXPECT_FALSE(screen.find("Get Directions"));
        EXPECT_EQ(fakes.analytics.events.count("Floor Plan View: B"), visit);
        back();
        EXPECT_FALSE(holdsTexture("B"));
    }
}

TEST_F(FloorPlan, RoomIsKeptAboveThePlanForTheCalloutThatComesAndNoMore)
{
    using Mode = FloorTarget::Mode;
    start();
    const auto sheetFor = [this](const FloorTarget& target) {
        openPlan(target);
        const QRectF sheet = sceneRect(screen.find("sheet"));
        // A callout has a booth to stay clear of only if the plan draws that booth; for the other
        // targets just the sheet is measured.
        if (target.mode == Mode::Navigation && map().booth(target.booth)) {
            EXPECT_GE(sceneRect(screen.find(target.booth)).top(),
                      sceneRect(screen.find("Get Directions")).bottom());
        }
        back();
        return sheet;
    };

    // A session's location, like a menu's booth, may be a place that the plan does not draw.
    const FloorTarget hearth{"Hearth Hall (C)", "C", "", Mode::Navigation};
    const QRectF bare = sheetFor(hearth);
    // Room is kept for a callout that will come, not for one that was merely asked for: a place
    // that is not drawn leaves the sheet exactly where it is without a target.
    EXPECT_EQ(sheetFor({hearth.title, "C", "Outdoor Demonstration Yard", Mode::Navigation}), bare);
    EXPECT_EQ(sheetFor({GardenHall.title, "B", "9999", Mode::None, "Alder & Ash"}), sheetFor(GardenHall));

    const QRectF boothOnly = sheetFor({hearth.title, "C", "3001", Mode::Navigation});
    const QRectF withName = sheetFor({hearth.title, "C", "3001", Mode::Navigation, "Étincelle"});
    // The sheet moves down as the callout grows, first for the booth and then for the name as
    // well.
    EXPECT_LT(bare.top(), boothOnly.top());
    EXPECT_LT(boothOnly.top(), withName.top());
}

TEST_F(FloorPlan, AShowWithAnOverviewListsItBeforeItsHallsButNeverAlone)
{
    start();
    auto card = std::make_unique<HallsMain>(DeckPage{.title = "Halls"}, services(), true);
    // The reference stays good after the move below, since moving a unique_ptr hands over the card
    // without relocating it.
    HallsMain& halls = *card;
    open(std::move(card));
    EXPECT_THAT(column(halls.halls()->rows(), "HallID"), ElementsAre("OO", "B", "C"));

    fakes.analytics.events.clear();
    screen.tap("Facility Overview");
    waitForPlan();
    EXPECT_THAT(screen.texts(), ElementsAre("Back", "Facility Overview"));
    EXPECT_TRUE(screen.shows("sheet"));
    EXPECT_THAT(fakes.analytics.events, ElementsAre());

    // With the halls gone, the overview would be the one row left. The count must therefore fall
    // to 0, not to 1.
    sql("DELETE FROM Halls");
    halls.updateData();
    waitForQuiet();
    EXPECT_EQ(halls.halls()->count(), 0);
}

TEST_F(FloorPlan, AHallLeavesAnotherPictureOfItsNameAlone)
{
    start();
    const QImage namesake(8, 8, QImage::Format_RGB32);
    // The picture is stored under the very name that the plan of hall B uses. The plan must
    // neither show these 8 pixels in place of its own picture nor drop them when it closes.
    services().assets.addTexture("B", namesake);
    openPlan();
    EXPECT_GT(screen.find("sheet")->width(), namesake.width());
    back();
    // Equal cache keys mean that this is still the same image, not merely one that looks like it.
    EXPECT_EQ(services().assets.getTexture("B").cacheKey(), namesake.cacheKey());
}

TEST_F(FloorPlan, ThePlanFollowsOneFingerAndWhatLiesBetweenTwo)
{
    start();
    openPlan();
    const QPointF start = placeOf("1004");
    // One finger moves the plan by its own path: from (300, 500) to (560, 700) is 260 across and
    // 200 down.
    screen.swipe({300, 500}, {560, 700});
    const QPointF panned = placeOf("1004");
    EXPECT_LT(distance(panned, start + QPointF(260, 200)), 0.01);

    const qreal fittedScale = map().pose().scale;
    // The gap between the fingers grows from 100 to 400, which makes the scale four times as
    // large.
    screen.pinch(panned.toPoint(), 100, 400);
    EXPECT_NEAR(map().pose().scale, 4 * fittedScale, 0.01);
    // Rounding can put the middle of the pinch up to 0.71 from the booth, and zooming fourfold
    // turns that into a drift of about 2.1, well within 8.
    EXPECT_LT(distance(placeOf("1004"), panned), 8);

    const Pose pose = map().pose();
    // A third finger makes the touch neither a pan nor a pinch, so the plan must not move at all.
    screen.press({{100, 400}, {200, 400}, {300, 400}});
    screen.move({{100, 500}, {250, 500}, {400, 500}});
    screen.release({{100, 500}, {250, 500}, {400, 500}});
    EXPECT_EQ(map().pose(), pose);
}

TEST_F(FloorPlan, TheDesktopsWheelZoomsAboutThePointer)
{
    start();
    openPlan();
    const qreal fittedScale = map().pose().scale;
    const QPointF pointer = placeOf("1004");

    screen.wheel(pointer, 1);
    waitForQuiet();

    // One notch of the wheel zooms by a quarter and keeps the point under the pointer in place. It
    // is no tap either, so the booth keeps its grey.
    EXPECT_NEAR(map().pose().scale, 1.25 * fittedScale, 0.001);
    EXPECT_LT(distance(placeOf("1004"), pointer), 1);
    EXPECT_EQ(hueOf("1004"), "grey");
}

TEST_F(FloorPlan, LabelsAreFittedWhenATouchEndsAndOnlyThoseInViewAreMade)
{
    start();
    openPlan();
    const qsizetype all = map().lettering().patches.size();
    EXPECT_GT(all, 300);

    screen.press({{290, 600}, {350, 600}});
    // The gap grows from 60 to 360, a sixfold zoom about x = 320. Until the fingers lift, the
    // labels of the fitted plan stay in use.
    screen.move({{140, 600}, {500, 600}});
    screen.advance(100);
    EXPECT_EQ(map().lettering().patches.size(), all);
    screen.release({{140, 600}, {500, 600}});

    const Lettering& lettering = map().lettering();
    // If the fitted plan had 320 labels, between 11 and 79 would pass here: some are in view, but
    // most lie outside the screen.
    EXPECT_THAT(lettering.patches.size(), testing::AllOf(testing::Gt(10), testing::Lt(all / 4)));
    // Crisp: each pixel of the painting is one of the screen.
    const QPointF corner = screen.find("sheet")->mapToScene(lettering.pictureToSheet.map(QPointF(99, 99)));
    EXPECT_LT(distance(corner, corner.toPoint()), 0.01);
    // At a scale of 4, a pixel of the lettering must cover 0.25 of the sheet for the two to cancel
    // out.
    EXPECT_NEAR(lettering.pictureToSheet.m11() * map().pose().scale, 1, 1e-6);
}

TEST_F(FloorPlan, OnlyAShortStillTouchIsATapAndItsTintMovesOn)
{
    start(Visitor::SignedIn);
    // A planner booth that turns out to be empty when it is tapped.
    sql("INSERT INTO MyExhibitors (RegID, ExhID) VALUES ('" + services().state.myRegID + "', '1011')");
    openPlan();
    // The booth is emptied only once the plan is up. Booth 1003 keeps the green of the planner,
    // yet a tap on it finds nobody to open, so the plan stays on the screen and its tints can be
    // read.
    sql("DELETE FROM ExhibitorBooths WHERE ExhID = '1011'");
    zoomInOn("1004", 4);

    screen.press({placeOf("1003")});
    // Holding for 300 ms is too long for a tap, and the 21 by which the next touch slips is too
    // far; neither may turn the booth red.
    screen.advance(300);
    screen.release({placeOf("1003")});
    screen.press({placeOf("1003")});
    screen.release({placeOf("1003") + QPointF(0, 21)});
    EXPECT_EQ(hueOf("1003"), "green");

    screen.tapAt(placeOf("1003"));
    waitForQuiet();
    EXPECT_EQ(hueOf("1003"), "red");
    screen.tapAt(placeOf("1004"));
    waitForQuiet();
    // The booth that loses the tint goes back to its own green, not to the grey of an ordinary
    // booth.
    EXPECT_EQ(hueOf("1003"), "green");
    EXPECT_EQ(hueOf("1004"), "red");
}

TEST_F(FloorPlan, ATapOpensWhoeverIsInTheBoothAndThePlanIsBuiltAnewAfterwards)
{
    start();
    openPlan();
    const auto opens = [this](const QString& title) {
        return screen.waitFor([&] { return topCard()->myPageTitle() == title && topCard()->isTopCard(); });
    };

    for (const auto& [booth, name] :
         {std::pair{"1006", "O'Harrow's Stone & Slate"}, {"1009", "5 Oaks Fire Bowls"}}) {
        screen.tapAt(placeOf(booth));
        ASSERT_TRUE(opens(name));
        // The hall's picture is dropped while the exhibitor covers the plan. Back builds the plan
        // anew, which is why the tapped booth is grey again.
        EXPECT_FALSE(holdsTexture("B"));
        back();
        waitForPlan();
        EXPECT_EQ(hueOf(booth), "grey");
    }

    // This booth has more than one occupant, so the tap leads to a list of them first.
    screen.tapAt(placeOf("1002"));
    ASSERT_TRUE(opens("Booth 1002"));
    screen.tap("Tandem Timber");
    ASSERT_TRUE(opens("Tandem Timber"));

    // A second plan of the same hall takes the texture with it when it goes.
    screen.tap("View: B1002 (Garden Innovations)");
    ASSERT_TRUE(opens("Garden Hall (B)"));
    waitForPlan();
    EXPECT_TRUE(screen.shows("Get Directions"));
    // Three cards lie on the first plan: the list of occupants, the exhibitor and the second plan.
    // The first plan must then load its picture again.
    for (int card = 0; card < 3; ++card)
        back();
    waitForPlan();
    EXPECT_TRUE(map().booth("1002"));

    // The banner must work without a network: its exhibitor opens, and the click is found both
    // among the events and in the local log.
    fakes.reachability.reachable = false;
    screen.tap("banner");
    ASSERT_TRUE(opens("5 Oaks Fire Bowls"));
    EXPECT_THAT(fakes.analytics.events, Contains("ExhCatBannerClick: 8 - 1006"));
    EXPECT_THAT(
        texts("SELECT ActionValue || ' ' || AltValue FROM ActivityLog WHERE UserAction = 'Banner Click'"),
        ElementsAre("8 1006"));
}

TEST_F(FloorPlan, ThePlanTurnsAgainstTheDeviceUnlessTheScreenDoes)
{
    start();
    openPlan();
    ASSERT_TRUE(screen.shows("banner"));
    // The rows build on one another. Unknown has no angle of its own and keeps the 270 of the row
    // before it, and the banner, hidden while the plan lies sideways, returns with the last row.
    const struct
    {
        Orientation held;
        int angle;
        bool showsBanner;
    } turns[]{{Orientation::RotatedLeft, 90, false},
              {Orientation::RotatedRight, 270, false},
              {Orientation::Unknown, 270, false},
              {Orientation::RotatedRight, 270, false},
              {Orientation::UpsideDown, 180, true}};
    for (const auto& [held, angle, showsBanner] : turns) {
        fakes.stage.held = held;
        screen.advance(600);
        // The sheet may report -90 for a turn to the right; adding 360 before taking the remainder
        // makes that 270.
        EXPECT_EQ((qRound(screen.find("sheet")->rotation()) + 360) % 360, angle);
        EXPECT_EQ(screen.find("banner") != nullptr, showsBanner);
    }
    // A tap must still find its booth on a plan that stands on its head.
    screen.tapAt(placeOf("1004"));
    EXPECT_EQ(hueOf("1004"), "red");

    const Pose pose = map().pose();
    // When the screen turns along with the device, the plan has nothing to make up for and keeps
    // its pose.
    fakes.stage.screen = fakes.stage.held = Orientation::RotatedLeft;
    screen.advance(600);
    EXPECT_EQ(map().pose(), pose);
}

TEST_F(FloorPlan, AMissingOrCorruptPictureGivesAMessageAndAWayBack)
{
    start();
    QFile picture(fakes.files.storage().filePath("B.png"));
    // Cut to 200 bytes, the file still exists but can no longer be read as a picture.
    ASSERT_TRUE(picture.resize(200));
    // The three halls stand for a damaged picture, one that does not exist and an ID that would
    // lead out of the storage folder. They must end in the same message, with no progress bar left
    // running.
    for (const QString hallID : {"B", "nowhere", "../C"}) {
        openPlan({"Hall", hallID, "1001", FloorTarget::Mode::Navigation});
        EXPECT_THAT(screen.texts(), ElementsAre("Back", "Hall", Unavailable));
        EXPECT_FALSE(screen.find("progressBar"));
        screen.tap("Back");
        screen.settle();
        EXPECT_FALSE(services().stack.top());
    }
}

TEST_F(FloorPlan, APictureBeyondTheLargestTextureIsShownWithItsBoothsInPlace)
{
    start();
    QImage wide(20000, 600, QImage::Format_RGB32);
    wide.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the painting is complete before
    // the image is saved.
    QPainter(&wide).fillRect(19000, 0, 1000, 600, Qt::blue);
    ASSERT_TRUE(wide.save(fakes.files.storage().filePath("B.png")));
    openPlan();

    const QRectF sheet = sceneRect(screen.find("sheet"));
    const QImage shot = screen.grab();
    const auto pixelAt = [&](qreal part) {
        return shot.pixelColor(part * sheet.width(), sheet.center().y());
    };
    // Blue begins at 19000 of 20000, or 0.95 of the width: 0.93 falls on 18600 and is white, 0.97
    // falls on 19400 and is blue. The wide picture fills the screen from its left edge, so a share
    // of the sheet's width is also a place in the shot.
    EXPECT_EQ(pixelAt(0.93), Qt::white);
    EXPECT_EQ(pixelAt(0.97), Qt::blue);
    // Booths keep the coordinates of the full picture, even if it is drawn from something smaller.
    // On a sheet 640 wide, a centre at 1000 belongs at 32.
    EXPECT_LT(
        distance(placeOf("1001"), sheet.topLeft() + map().booth("1001")->centre() * sheet.width() / 20000),
        0.1);
}

TEST_F(FloorPlan, ACrowdedHallIsPannedAsASnapshotThatStaysUpToDate)
{
    // Adds 1000 small booths, x1 to x1000, to hall B, enough for the plan to switch to a snapshot.
    arrange("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO Builder (HallID, Booth, StartXY, Points) "
            "SELECT 'B', 'x' || i, i || ',20', '0,0|9,0|9,9|0,9|0,0' FROM n");
    start();
    openPlan();
    const QString room = "Cedar Room";
    ASSERT_GT(map().snapshotScale(), 0);
    EXPECT_EQ(hueOf(room), "grey");
    screen.tapAt(placeOf(room));
    // The hue is read while the snapshot is in use, so the tap must have renewed it.
    EXPECT_EQ(hueOf(room), "red");

    zoomInOn(room, 2.5);
    // A scale of 0 means that no snapshot is in use: close up the booths are drawn themselves, and
    // the tint must survive the change.
    EXPECT_EQ(map().snapshotScale(), 0);
    EXPECT_EQ(hueOf(room), "red");
}

TEST_F(FloorPlan, BackWorksAtEveryMomentOfLoading)
{
    start();
    const std::function<bool()> moments[]{
        [this] { return map().phase() == BoothMapView::Phase::Loading; },
        [this] { return fakes.analytics.events.contains("Floor Plan View: B"); },
        [this] { return map().hasSheet(); },
        [this] { return map().phase() == BoothMapView::Phase::Shown; },
    };
    for (const auto& moment : moments) {
        // The second moment looks for an event, and one left over from an earlier round would make
        // it seem reached at once.
        fakes.analytics.events.clear();
        // Putting the card on the stack without waiting for the plan lets Back strike in the
        // middle of loading.
        services().stack.put(services().routes.floorPlan(GardenHall));
        ASSERT_TRUE(waitFor(moment));
        back();
        waitForQuiet();
        EXPECT_FALSE(services().stack.top());
    }
    // After four visits that were cut short or closed, a plan must still open with its booths.
    openPlan();
    EXPECT_TRUE(map().booth("1001"));
}

TEST_F(FloorPlanTour, Browsing)
{
    start(Visitor::SignedIn);
    goTo("FloorPlan");
    saveShot("floorplan-halls");
    screen.tap("Garden Hall (B)");
    waitForPlan();
    ASSERT_TRUE(screen.shows("banner"));
    saveShot("floorplan-fitted");
    zoomInOn("1008", 5);
    saveShot("floorplan-zoomed");
    back();
    openPlan();
    fakes.stage.held = Orientation::RotatedLeft;
    saveShot("floorplan-turned");
    // The device is held upright again before the next tap, so that the remaining shots are not
    // turned.
    fakes.stage.held = Orientation::Default;
    screen.settle();
    screen.tapAt(placeOf("1002"));
    ASSERT_TRUE(screen.shows("Tandem Turf"));
    saveShot("floorplan-occupants");
    openPlan({"Marquee", "M"});
    saveShot("floorplan-unavailable");
}
