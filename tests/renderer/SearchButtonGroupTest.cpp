/*
 * Shows search texts as buttons on a themed screen, then checks which texts are drawn and what a
 * tap hands back. The rows come from searches(), and the QML snippets reach their model under the
 * name rows. Where taps matter, the sheet notes each selected text, followed by a semicolon.
 */
#include "renderer/ListFixtures.h"

using testing::ElementsAre;

namespace {

Rows searches(const QStringList& texts)
{
    Rows rows;
    for (const QString& text : texts)
        rows.append({{"SearchText", text}});
    return rows;
}

} // namespace

TEST(SearchButtonGroup, CutsLongTextsAndHandsBackWhatIsLeft)
{
    // Fifteen characters still fit, while sixteen are cut to fourteen and three dots. The group
    // without a model must not show even its title.
    RowListModel model(searches({"123456789012345", "abcdefghijklmnop"}));
    ThemedScreen screen;
    const QQuickItem* sheet = showWithRows(screen, model, R"(
        SearchButtonGroup { title: "Never given rows"; y: 500 }
        SearchButtonGroup { title: "Recent"; model: rows; onSearchSelect: text => sheet.note(text) })");
    EXPECT_THAT(screen.texts(), ElementsAre("Recent", "123456789012345", "abcdefghijklmn..."));

    screen.tap("abcdefghijklmn...");
    screen.tap("123456789012345");
    EXPECT_EQ(sheet->property("notes"), "abcdefghijklmn;123456789012345;");
}

TEST(SearchButtonGroup, CountsCharactersAsTheyAreSeen)
{
    // A tree takes two UTF-16 units and an accented e is two code points, so counting either would
    // cut the fifteen trees or cut the accents too early.
    const QString trees = QString("🌲").repeated(15);
    const QString accents = QString("e\u0301").repeated(16);
    RowListModel model(searches({trees, accents}));
    ThemedScreen screen;
    const QQuickItem* sheet = showWithRows(screen, model, R"(
        SearchButtonGroup { title: "Recent"; model: rows; onSearchSelect: text => sheet.note(text) })");
    const QString cut = QString("e\u0301").repeated(14);
    EXPECT_THAT(screen.texts(), ElementsAre("Recent", trees, cut + "..."));

    screen.tap(cut + "...");
    EXPECT_EQ(sheet->property("notes"), cut + ";");
}

TEST(SearchButtonGroup, ShowsThreeLinesAtMost)
{
    // Too wide for any line, it leaves the first one empty.
    const QString wide(60, 'W');
    // The empty line, the one with wide and the one with a and b make three, so everything from
    // the second wide text on is dropped, c included.
    RowListModel model(searches({wide, "a", "b", wide + "!", "c"}));
    ThemedScreen screen;
    showWithRows(screen, model, R"(SearchButtonGroup { title: "Recent"; limit: -1; model: rows })");
    EXPECT_THAT(screen.texts(), ElementsAre("Recent", wide, "a", "b"));

    // Unlike a group that never had rows, one whose rows are gone keeps its title.
    model.reset();
    screen.settle();
    EXPECT_THAT(screen.texts(), ElementsAre("Recent"));
}
