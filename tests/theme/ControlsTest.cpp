#include "theme/ThemedScreen.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Label, ShowsMarkupLiterallyUnlessItIsHtml)
{
    ThemedScreen screen;
    screen.show(R"(Column {
        Label { text: "<b>A</b> &amp; B" }
        Label { text: "<b>A</b> &amp; B & <C>"; html: true }
    })");
    EXPECT_THAT(screen.texts(), ElementsAre("<b>A</b> &amp; B", "A & B & <C>"));
}

TEST(Label, LoadsNoPictureThatItsHtmlNames)
{
    const QTemporaryDir folder;
    ThemedScreen screen;
    ASSERT_TRUE(screen.assets.getTexture("overlay-video-play").save(folder.filePath("private.png")));
    screen.show(R"(Label { objectName: "label"; html: true; text: "Text" })");
    QQuickItem* label = screen.find("label");
    const double height = label->height();

    label->setProperty("text", QString("Text<img src='file://%1'>").arg(folder.filePath("private.png")));
    screen.settle();
    EXPECT_NEAR(label->height(), height, 1);
}

TEST(Button, AnswersTouchesJustOutsideItselfAndLeavesTheKeyboardAlone)
{
    ThemedScreen screen;
    QQuickItem* sheet = screen.show(R"(
        property int taps: 0
        TextField { width: 400; placeholderText: "Name" }
        Button { x: 100; y: 200; styleName: "closeButton"; onClicked: ++sheet.taps }
        Button { x: 100; y: 400; styleName: "linkLabelButton"; text: "Link"; onClicked: ++sheet.taps })");
    screen.tap("Name");

    screen.tapAt({90, 190});
    screen.tapAt({170, 270});
    EXPECT_EQ(sheet->property("taps"), 2);
    screen.tapAt({80, 230});
    screen.tapAt({110, 395});
    EXPECT_EQ(sheet->property("taps"), 2);

    screen.type("Ada");
    EXPECT_THAT(screen.texts(), ElementsAre("Ada", "Link"));
}

TEST(Header, CentresItsTitleBetweenItemsThatComeAndGo)
{
    ThemedScreen screen;
    screen.show(R"(Header {
        objectName: "header"; width: sheet.width; title: "Halls"; statusBarHeight: 40
        property bool starred: true
        property Item star: Button { objectName: "star"; styleName: "addVeltoButton" }
        leftItem: Button { styleName: "backButton"; text: "Back" }
        rightItem: starred ? star : null
    })");
    QQuickItem* header = screen.find("header");
    const qreal width = header->width();
    EXPECT_EQ(header->height(), 128);
    EXPECT_EQ(sceneRect(screen.find("star")), QRectF(width - 74, 54, 60, 60));
    const QQuickItem* title = screen.find("Halls");
    EXPECT_NEAR(sceneRect(title).left() + title->property("contentWidth").toDouble() / 2, width / 2, 1);

    header->setProperty("title", QString(200, 'W'));
    screen.settle();
    EXPECT_GT(sceneRect(title).left(), sceneRect(screen.find("Back")).right());
    EXPECT_LT(sceneRect(title).left() + title->property("contentWidth").toDouble(), width - 74);

    header->setProperty("starred", false);
    EXPECT_TRUE(screen.lacks("star"));
}

TEST(TabBar, AsksItsOwnerForAnotherTab)
{
    ThemedScreen screen;
    QQuickItem* sheet = screen.show(R"(
        property string picks
        TabBar {
            width: sheet.width; labels: ["1", "2", "A much longer label"]
            onPicked: index => { sheet.picks += index; currentIndex = index }
        })");
    for (const char* tab : {"2", "2", "1"})
        screen.tap(tab);

    EXPECT_EQ(sheet->property("picks"), "10");
    EXPECT_TRUE(screen.find("1")->property("checked").toBool());
    EXPECT_FALSE(screen.find("2")->property("checked").toBool());
    EXPECT_NEAR(screen.find("1")->width(), screen.find("A much longer label")->width(), 1);
}

TEST(TextArea, TakesMoreLinesThanItShows)
{
    ThemedScreen screen;
    screen.show(R"(TextArea { objectName: "notes"; width: 400; placeholderText: "Notes" })");
    screen.tap("notes");
    for (int line = 0; line < 8; ++line) {
        screen.type("<b>");
        screen.key(Qt::Key_Return);
    }
    screen.settle();

    const QQuickItem* notes = screen.find("notes");
    EXPECT_EQ(notes->property("text"), QString("<b>\n").repeated(8));
    const QQuickItem* editor = screen.window().activeFocusItem();
    EXPECT_TRUE(sceneRect(notes).contains(
        editor->mapToScene(editor->property("cursorRectangle").toRectF().center())));
}

TEST(FocusRing, MarksAControlThatTheTabKeyReachedButNotOneThatWasTapped)
{
    ThemedScreen screen;
    screen.show(R"(Column {
        TextField { width: 400; placeholderText: "Name" }
        TextArea { width: 400; placeholderText: "Notes" }
        Button { text: "Save"; focusPolicy: Qt.StrongFocus; FocusRing {} }
    })");
    const auto ringed = [&screen] {
        QStringList names;
        for (const QQuickItem* ring : screen.findAll("focusRing"))
            names += ring->parentItem()->property("text").toString()
                     + ring->parentItem()->property("placeholderText").toString();
        return names;
    };

    screen.tap("Name");
    EXPECT_THAT(ringed(), IsEmpty());
    screen.key(Qt::Key_Tab);
    EXPECT_THAT(ringed(), ElementsAre("Notes"));
    screen.key(Qt::Key_Tab);
    EXPECT_THAT(ringed(), ElementsAre("Save"));
    screen.key(Qt::Key_Backtab);
    screen.key(Qt::Key_Backtab);
    EXPECT_THAT(ringed(), ElementsAre("Name"));
    screen.tap("Notes");
    EXPECT_THAT(ringed(), IsEmpty());
}

TEST(ScrollContainer, ScrollsFromAButtonWithoutPressingItOrTakingTheKeyboard)
{
    ThemedScreen screen;
    QQuickItem* sheet = screen.show(R"(
        property int taps: 0
        ScrollContainer {
            anchors.fill: parent
            TextField { width: 400; placeholderText: "Name" }
            Button {
                y: 800; width: parent.width; focusPolicy: Qt.StrongFocus; text: "Middle"
                onClicked: ++sheet.taps
            }
            Label { y: sheet.height + 260; text: "End" }
        })");
    const QQuickItem* name = screen.reach("Name");
    screen.tap("Name");
    screen.swipe({300, 830}, {300, 100});
    screen.settle();

    EXPECT_EQ(sheet->property("taps"), 0);
    EXPECT_NEAR(sceneRect(screen.find("End")).bottom(), sheet->height(), 1);
    screen.key(Qt::Key_Space);
    screen.type("Ada");
    EXPECT_EQ(sheet->property("taps"), 0);
    EXPECT_EQ(name->property("text"), " Ada");
}

TEST(ScrollContainer, StopsAtItsEndHoweverFastTheWheelTurns)
{
    ThemedScreen screen;
    screen.show(R"(
        ScrollContainer {
            objectName: "scroller"
            anchors.fill: parent
            Label { y: 2 * sheet.height; text: "End" }
        })");
    QQuickItem* scroller = screen.find("scroller");
    const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
    scroller->setProperty("contentY", end - 20);
    // Turns that come together, as a spun wheel gives them, and more than the page needs.
    for (int turn = 0; turn < 12; ++turn) {
        screen.wheel({300, 600}, -1);
        screen.advance(turn % 4 == 0 ? 30 : 0);
    }
    screen.settle();

    EXPECT_FALSE(scroller->property("moving").toBool());
    EXPECT_NEAR(scroller->property("contentY").toReal(), end, 0.5);
}
