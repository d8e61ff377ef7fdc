/*
 * Drives a PickerList by taps on a phone and on a tablet screen. The fixture puts it low on the
 * sheet with 200 numbered rows; its handler notes each picked index and makes it the current one.
 * The tests then read the sheet's notes, the picker's text and the place of the open choices.
 */
#include "renderer/ListFixtures.h"

namespace {

class PickerList : public testing::TestWithParam<TestDevice>
{
protected:
    // Members are initialised in this order, and each needs the ones before it: the sheet shows
    // the model on the screen, and the picker is found in what is shown.
    RowListModel model{numberedRows(200)};
    ThemedScreen screen{GetParam()};
    QQuickItem* sheet = showWithRows(screen, model, R"(PickerList {
        objectName: "picker"; y: 0.6 * sheet.height; width: 150
        model: rows; labelField: "name"; prompt: "Select"
        onPicked: index => { sheet.note(index); currentIndex = index }
    })");
    QQuickItem* picker = screen.find("picker");
};

} // namespace

TEST_P(PickerList, RaisesANewChoiceAndShowsIt)
{
    EXPECT_EQ(picker->property("text"), "Select");
    // The second round picks the row that is already current, which raises nothing, so the notes
    // hold a single "2;".
    for (int time = 0; time < 2; ++time) {
        screen.tap("picker");
        screen.tap("Row 2");
        ASSERT_TRUE(screen.lacks("pickerChoices"));
    }
    EXPECT_EQ(sheet->property("notes"), "2;");
    EXPECT_EQ(picker->property("text"), "Row 2");

    // The text follows the model: a changed field shows at once, and with no rows left the prompt
    // returns.
    model.setField(2, "name", "Renamed");
    EXPECT_EQ(picker->property("text"), "Renamed");
    model.reset();
    EXPECT_EQ(picker->property("text"), "Select");
}

TEST_P(PickerList, OpensWithinTheStageAtItsCurrentChoice)
{
    // So far down that rows 149 and 151 show only if the list opens at its current row.
    picker->setProperty("currentIndex", 150);
    screen.tap("picker");
    const QRectF choices = sceneRect(screen.reach("pickerChoices"));

    EXPECT_TRUE(sceneRect(sheet).contains(choices));
    EXPECT_TRUE(screen.texts().contains("Row 149") && screen.texts().contains("Row 151"));
    // On a phone the choices cover the picker, on a tablet they leave it free.
    EXPECT_EQ(choices.intersects(sceneRect(picker)), !GetParam().isTablet);
}

TEST_P(PickerList, ClosesWithoutAChoiceOnTheBackKeyOrATapBesideIt)
{
    // The result tells whether there was something to close: false before opening, true once, then
    // false again.
    EXPECT_FALSE(screen.theme->closePopUp());
    screen.tap("picker");
    ASSERT_TRUE(screen.shows("pickerChoices"));
    EXPECT_TRUE(screen.theme->closePopUp());
    EXPECT_FALSE(screen.theme->closePopUp());
    ASSERT_TRUE(screen.lacks("pickerChoices"));

    screen.tap("picker");
    ASSERT_TRUE(screen.shows("pickerChoices"));
    screen.tapAt({4, 4});
    EXPECT_TRUE(screen.lacks("pickerChoices"));
    // Neither way of closing may raise a choice.
    EXPECT_EQ(sheet->property("notes"), "");
}

INSTANTIATE_TEST_SUITE_P(On, PickerList,
                         testing::Values(TestDevice{"phone", {640, 1136}, 326, false},
                                         TestDevice{"tablet", {768, 1024}, 132, true}),
                         [](const auto& test) { return test.param.name.toStdString(); });
