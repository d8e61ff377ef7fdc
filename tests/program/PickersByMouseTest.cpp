/*
 * Drives the real guide and a demo server with mouse clicks at fixed pixels, to show that the
 * guide's pickers take a plain click. One test runs for a phone and for a tablet, picks the letter
 * C and looks for the hit in the analytics file. The other signs in on a phone, sets an event's
 * day and times through the pickers and looks for it in the guide's database. Each point fits only
 * the screen that the click before it brought up, so the clicks must keep their order.
 */
#include "program/Program.h"
#include "server/DemoAccount.h"

using testing::HasSubstr;

namespace {

/// Where a visitor clicks on the way to a letter of "Exhibitors A to Z".
struct WayToALetter
{
    const char* name;
    QSize screen;
    int dpi;
    /// Beside the button of the staging server's notice, which stands white.
    QPoint notice;
    QPoint dismiss;
    QPoint skip;
    QPoint getStarted;
    QPoint findExhibitors;
    QPoint aToZ;
    QPoint picker;
    QPoint letterC;
};

void PrintTo(const WayToALetter& way, std::ostream* out)
{
    *out << way.name;
}

// GetParam() has a value only in a TEST_P, so the TEST_F on this fixture must not call it.
struct PickersByMouse : Program, testing::WithParamInterface<WayToALetter>
{
};

using PickerOnTheDesktop = PickersByMouse;

} // namespace

TEST_P(PickerOnTheDesktop, APlainClickPicksALetterOnAFreshStart)
{
    const WayToALetter& way = GetParam();
    ASSERT_NO_FATAL_FAILURE(startOn(way.screen, way.dpi, way.notice, startServer()));
    for (const QPoint point :
         {way.dismiss, way.skip, way.getStarted, way.findExhibitors, way.aToZ, way.picker})
        ASSERT_NO_FATAL_FAILURE(click(point));
    ASSERT_NO_FATAL_FAILURE(click(way.letterC));

    // Read once, without a wait: click() returns only after the view has changed and come to rest.
    EXPECT_THAT(analytics().toStdString(),
                HasSubstr(R"("action":"Exhibitor Alpha Selected","category":"tolv16","label":"C")"));
}

const WayToALetter Phone{.name = "phone",
                         .screen = {640, 1136},
                         .dpi = 326,
                         .notice = {100, 652},
                         .dismiss = {320, 652},
                         .skip = {320, 1086},
                         .getStarted = {320, 568},
                         .findExhibitors = {400, 500},
                         .aToZ = {200, 455},
                         .picker = {300, 118},
                         .letterC = {200, 330}};
const WayToALetter Tablet{.name = "tablet",
                          .screen = {1536, 2048},
                          .dpi = 264,
                          .notice = {600, 1090},
                          .dismiss = {768, 1090},
                          .skip = {768, 1996},
                          .getStarted = {768, 1024},
                          .findExhibitors = {768, 1000},
                          .aToZ = {300, 454},
                          .picker = {700, 120},
                          .letterC = {600, 468}};

// The name ends the test's name, as in "/phone", so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, PickerOnTheDesktop, testing::Values(Phone, Tablet),
                         [](const auto& instance) { return instance.param.name; });

TEST_F(PickersByMouse, APersonalEventIsPlannedWithTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer()));
    ASSERT_NO_FATAL_FAILURE(signInOnAPhone());

    // Get Started, the side menu, the planner, its calendar, and the form.
    for (const QPoint point : {QPoint(320, 568), {44, 44}, {150, 394}, {480, 132}, {320, 266}})
        ASSERT_NO_FATAL_FAILURE(click(point));

    // Each picker's choices stand in the middle of the stage, its prompt first.
    const std::pair<QPoint, int> picks[] = {{{320, 316}, 600},  // Thursday, October 20, 2016
                                            {{110, 442}, 600},  // 4
                                            {{320, 442}, 600},  // 15
                                            {{525, 442}, 700},  // PM
                                            {{110, 572}, 720},  // 5
                                            {{320, 572}, 720},  // 20
                                            {{525, 572}, 700}}; // PM
    for (const auto& [picker, choice] : picks) {
        const QImage before = view();
        ASSERT_NO_FATAL_FAILURE(click(picker));
        ASSERT_NO_FATAL_FAILURE(click({320, choice}));
        // For the picker at 320, 316 this is x 270 to 369 and y 296 to 335. Picking what the
        // button already showed would fail the comparison.
        const QRect button(picker - QPoint(50, 20), QSize(100, 40));
        EXPECT_NE(view().copy(button), before.copy(button)) << "Nothing picked at " << picker.y();
        EXPECT_EQ(view().pixelColor(5, 800), before.pixelColor(5, 800)) << "Still open at " << picker.y();
    }

    ASSERT_NO_FATAL_FAILURE(click({320, 236}));
    input("type Tea");
    // Sent without click(), since y 1086 lies below what view() grabs. The wait on the database
    // takes its place.
    input("mousemove 166 1086 click 1");
    EXPECT_TRUE(waitFor([this] {
        // The picks 4, 15 and PM are stored as 16:15:00. The whole list must match, so a second
        // Tea would fail too.
        return stored("SELECT Subject || ' ' || StartTime || ' ' || EndTime FROM UserEvents WHERE Subject = "
                      "'Tea'")
               == QStringList{"Tea 2016-10-20 16:15:00 2016-10-20 17:20:00"};
    }));
}
