#include "program/Program.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Where a visitor clicks and types on the way to a list of exhibitors, and a row of it.
struct WayToARow
{
    const char* name;
    QSize screen;
    int dpi;
    /// Beside the button of the staging server's notice, which stands white.
    QPoint notice;
    std::vector<QPoint> clicks;
    /// Typed into the search field, after the clicks.
    QString typed;
    QPoint row;
    const char* opened;
};

void PrintTo(const WayToARow& way, std::ostream* out)
{
    *out << way.name;
}

struct SwipeOnTheDesktop : Program, testing::WithParamInterface<WayToARow>
{
    /// The band of the screen in which \a row lies.
    QImage bandOf(QPoint row) const { return view().copy(0, row.y() - 100, stage.width(), 200); }
};

} // namespace

TEST_P(SwipeOnTheDesktop, AQuickSwipeAcrossARowOpensNothingAndAClickOpensIt)
{
    const WayToARow& way = GetParam();
    ASSERT_NO_FATAL_FAILURE(startOn(way.screen, way.dpi, way.notice, startServer()));
    for (const QPoint point : way.clicks)
        ASSERT_NO_FATAL_FAILURE(click(point));
    if (!way.typed.isEmpty()) {
        input("type " + way.typed);
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    const QImage before = bandOf(way.row);
    const int left = 20;
    const int right = way.screen.width() - 20;
    // The swipe to the left begins clear of the star at the right end of the row.
    const std::pair<int, int> swipes[] = {
        {left, right}, {right - way.screen.width() / 4, left}, {left, right}};
    for (const auto& [from, to] : swipes) {
        swipe({from, way.row.y()}, {to, way.row.y()});
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    EXPECT_THAT(analytics().toStdString(), Not(HasSubstr(R"("action":"ExhSelected")")));
    EXPECT_TRUE(bandOf(way.row) == before) << "The row looks pressed, or something has opened over it";

    ASSERT_NO_FATAL_FAILURE(click(way.row));
    EXPECT_THAT(analytics().toStdString(), HasSubstr(way.opened));
}

// "Exhibitors A to Z", its letter picker and the letter A.
const WayToARow ListCardOnATablet{
    .name = "listCardOnATablet",
    .screen = {1536, 2048},
    .dpi = 264,
    .notice = {600, 1090},
    .clicks = {{768, 1090}, {768, 1996}, {768, 1024}, {768, 1000}, {300, 454}, {700, 120}, {600, 228}},
    .row = {768, 805},
    .opened = R"("action":"ExhSelected","category":"tolv16","label":"Abernell & Daughters Rail Systems - )"};
// "Find Exhibitors", and the search field.
const WayToARow SearchOnAPhone{
    .name = "searchOnAPhone",
    .screen = {640, 1136},
    .dpi = 326,
    .notice = {100, 652},
    .clicks = {{320, 652}, {320, 1086}, {320, 568}, {400, 500}, {320, 118}},
    .typed = "a",
    .row = {320, 807},
    .opened = R"("action":"ExhSelected","category":"tolv16","label":"Abernell's Hearth - )"};

INSTANTIATE_TEST_SUITE_P(On, SwipeOnTheDesktop, testing::Values(ListCardOnATablet, SearchOnAPhone),
                         [](const auto& instance) { return instance.param.name; });
