/*
 * Tests the scrolling row list through touches, reloads and pictures. show() fills the model and
 * puts a new list on the screen, whose handlers write "picked" or "toggled" and the row's index
 * into the sheet's notes. The tests tap, swipe and step the clock, then read those notes, the
 * visible texts and the items' geometry. After a scroll they derive the expected index from a
 * visible label, as "Row 42" gives 42.
 */
#include "renderer/ListFixtures.h"
#include "renderer/RowConventions.h"

#include <QGuiApplication>
#include <QStyleHints>

using testing::ElementsAre;

namespace {

class RowList : public testing::Test
{
protected:
    // Can be called again within a test. `sheet` then points to the new control, so a pointer kept
    // from before must not be used.
    void show(Rows rows, const QByteArray& kind = "SearchListItemRenderer")
    {
        model.reset(std::move(rows));
        sheet = showWithRows(screen, model, R"(RowList {
            objectName: "list"; anchors.fill: parent; model: rows; labelField: "name"; secondLineField: "line"
            onPicked: index => sheet.note("picked " + index)
            onPlannerToggled: index => sheet.note("toggled " + index)
            kind: RowKind.)" + kind + '}');
    }

    void scrollDown()
    {
        screen.swipe({300, 1000}, {300, 100});
        const QQuickItem* list = screen.find("list");
        // A flick goes on after the finger is up, and texts read before it stops would soon be out
        // of date.
        ASSERT_TRUE(screen.waitFor([list] { return !list->property("moving").toBool(); }));
    }

    /// The star buttons that the rows hold, drawn or not.
    qsizetype starsBuilt() const
    {
        qsizetype count = 0;
        // A std::function, as the walk has to call itself for each child. It does not ask whether
        // an item is visible.
        const std::function<void(const QQuickItem*)> visit = [&](const QQuickItem* item) {
            count += item->objectName() == "plannerStar";
            for (const QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(screen.find("list"));
        return count;
    }

    RowListModel model;
    ThemedScreen screen;
    QQuickItem* sheet = nullptr;
};

} // namespace

TEST_F(RowList, TellsRowsFromStarsAndIgnoresHeadersAndNoResults)
{
    // Alder is row 1, between two rows that take no touch, so four taps leave just two notes.
    show({headerRow("name", "EXHIBITORS"), {{"name", "Alder"}, {"inPlanner", false}}, noResultsRow("name")});
    for (const char* name : {"EXHIBITORS", "No Results", "Alder", "plannerStar"})
        screen.tap(screen.find(name));
    EXPECT_EQ(sheet->property("notes"), "picked 1;toggled 1;");

    ASSERT_EQ(screen.findAll("plannerStar").size(), 1);
    // The header and the "No Results" row do not even build a hidden star.
    EXPECT_EQ(starsBuilt(), 1);
    EXPECT_FALSE(screen.find("plannerStar")->property("checked").toBool());
    model.setField(1, "inPlanner", true);
    EXPECT_TRUE(screen.find("plannerStar")->property("checked").toBool());
}

TEST_F(RowList, AFingerThatHasMovedPicksNothingAndCanStillScroll)
{
    show(numberedRows(100));
    const qreal drag = QGuiApplication::styleHints()->startDragDistance();
    const QPointF row = sceneRect(screen.find("Row 3")).center();
    // A sideways swipe of 500 pixels, then one just a pixel past the drag distance. Neither counts
    // as a tap.
    screen.quickSwipe(row - QPointF(250, 0), row + QPointF(250, 0));
    screen.quickSwipe(row, row + QPointF(drag + 1, 0));

    // Sideways at first, as a thumb often begins.
    const QPointF aside = row + QPointF(2 * drag, drag / 2);
    screen.press({row});
    screen.move({aside});
    // The finger climbs 300 pixels in ten steps, with a frame between them so that the list can
    // follow. The sideways start must not have locked the list.
    for (int step = 1; step <= 10; ++step) {
        screen.move({aside - QPointF(0, 30 * step)});
        screen.advance(SteppedClock::FrameMs);
    }
    screen.release({aside - QPointF(0, 300)});
    screen.settle();
    EXPECT_GT(screen.find("list")->property("contentY").toReal(), 0);
    EXPECT_EQ(sheet->property("notes"), "");

    // Half the drag distance each way is still a tap. The scroll has changed what is in view, so
    // the row is chosen by its place among the texts.
    const QPointF shown = sceneRect(screen.find(screen.texts().at(2))).center();
    screen.press({shown});
    screen.move({shown + QPointF(drag / 2, drag / 2)});
    screen.release({shown + QPointF(drag / 2, drag / 2)});
    EXPECT_EQ(sheet->property("notes"), "picked " + screen.texts().at(2).sliced(4) + ';');
}

TEST_F(RowList, ShowsNamesAsTheyAreWritten)
{
    // The name stays as it is, markup included, while the second line has its entity decoded.
    show({{{"name", "R&D <Labs>"}, {"line", "Caf&eacute;"}}}, "VeltoExhibitorListItemRenderer");
    EXPECT_THAT(screen.texts(), ElementsAre("R&D <Labs>", "Café"));
    show({{{"name", "<b>&amp;</b>"}}});
    EXPECT_THAT(screen.texts(), ElementsAre("<b>&amp;</b>"));
}

TEST_F(RowList, BuildsOnlyTheRowsInViewAndReusesThemCleanly)
{
    Rows rows = numberedRows(10'000);
    // Stars on the first five rows only, which the swipes then move out of view. An item that is
    // reused for a later row must not bring its star along.
    for (int index = 0; index < 5; ++index)
        rows[index].set("inPlanner", true);
    show(rows);
    for (int swipe = 0; swipe < 3; ++swipe)
        scrollDown();

    EXPECT_FALSE(screen.find("Row 0"));
    EXPECT_FALSE(screen.find("plannerStar"));
    EXPECT_EQ(starsBuilt(), 0);
    // The number of items has to depend on the height of the view and not on the 10,000 rows.
    EXPECT_LT(screen.find("list")->property("contentItem").value<QQuickItem*>()->childItems().size(), 60);

    const QString label = screen.texts().at(3);
    // A reused row has to report its new index and not that of the row it showed before.
    screen.tap(label);
    EXPECT_EQ(sheet->property("notes"), "picked " + label.sliced(4) + ';');
}

TEST_F(RowList, KeepsItsPlaceOnReloadAndNotOnReset)
{
    show(numberedRows(500));
    scrollDown();
    const QStringList inView = screen.texts();
    ASSERT_NE(inView.first(), "Row 0");

    // More rows, then fewer, then the same number: the rows in view exist each time, so the view
    // stays put.
    for (const int count : {501, 400, 400}) {
        model.reload(numberedRows(count));
        screen.settle();
        EXPECT_EQ(screen.texts(), inView) << count;
    }
    // With two rows the old position no longer exists, and the list falls back to its start.
    model.reload(numberedRows(2));
    screen.settle();
    EXPECT_THAT(screen.texts(), ElementsAre("Row 0", "Row 1"));

    model.reload(numberedRows(500));
    screen.settle();
    scrollDown();
    // The same rows again, but through reset(), which goes back to the top where reload() would
    // not.
    model.reset(numberedRows(500));
    screen.settle();
    EXPECT_EQ(screen.texts().first(), "Row 0");
}

TEST_F(RowList, GivesAPictureRowTheHeightOfItsPictureOnceThatIsLoaded)
{
    show({{{"name", "Map"}, {"Image", "map.png"}, {"ImageSize", "1080x256"}}, {{"name", "Hours"}}},
         "DrillDownListItemRenderer");
    // The size that the row gives until then is of a picture as wide as the list.
    const qreal width = screen.window().width();
    // A list 540 wide would give 128.
    EXPECT_EQ(screen.find("Map")->height(), std::round(width * 256 / 1080));

    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    screen.assets.addTexture("map", picture);
    screen.settle();
    // The loaded picture is 100 by 50, so its row becomes half as high as the list is wide,
    // whatever "ImageSize" said, and the next row moves up or down to that edge.
    EXPECT_EQ(sceneRect(screen.find("Hours")), QRectF(0, width / 2, width, 88));
    EXPECT_EQ(screen.grab().pixelColor(10, 10), Qt::red);
}
