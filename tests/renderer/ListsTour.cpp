/*
 * Draws the list rows, the picker and the block controls with sample data and saves the result as
 * pictures. The tests hold no expectations on the content; the pictures are what they yield. Each
 * test builds its models first, hands them to a themed screen as required properties of the QML,
 * and saves a shot once that is shown.
 */
#include "renderer/RowConventions.h"
#include "renderer/RowListModel.h"
#include "theme/ThemedScreen.h"

TEST(Tour, ShowsTheRows)
{
    // One featured row with an icon and one plain row, whose name is long and holds angle
    // brackets, so the shot shows how a row deals with both.
    RowListModel exhibitors(withFeaturedSplit(
        {{{"e_exhname", "Alder & Finch"},
          {"Slotted", "1"},
          {"bullet", "1"},
          {"iconTexture", FeaturedIcon},
          {"inPlanner", true}},
         {{"e_exhname", "Brightwater <Outdoor> Supply and Equipment Company"}, {"inPlanner", false}}},
        "e_exhname", Unfeatured::UnderHeader));
    RowListModel planner(
        {{{"title", "Alder & Finch"}, {"line", "B101"}, {"bullet", "1"}, {"iconTexture", FeaturedIcon}},
         {{"title", "Cobalt Works"}, {"line", "C220"}, {"HasVisited", "1"}}});
    // A long title with an entity and tags, which puts both the wrapping and the treatment of
    // markup in the picture.
    RowListModel sessions(
        {{{"title", "Caf&eacute; culture: what <i>small</i> shops can learn from the coffee trade"},
          {"sessionDateStr", "Wednesday, Oct 19 from 9:00 AM - 10:30 AM"},
          {"inPlanner", false}}});
    // The test registers no picture for "absent.png", so this shows a picture row without its
    // picture. The same menu feeds two kinds of row below.
    RowListModel menu({{{"Display", "Getting Here"}, {"Image", "absent.png"}, {"ImageSize", "1080x256"}},
                       {{"Display", "Show Hours"}}});

    // Declared after the models, so it is destroyed first and the QML does not outlive the rows
    // that it points to.
    ThemedScreen screen;
    // lists[0] to lists[3] follow the order of the QObjectList at the end. Each list is as high as
    // its content, so the Column stacks them whole and none has to scroll.
    screen.show(R"(
        required property var lists
        component Rows: RowList { width: parent.width; height: contentHeight }
        Column {
            width: sheet.width
            Rows { model: lists[0]; kind: RowKind.SearchListItemRenderer; labelField: "e_exhname" }
            Rows { model: lists[1]; kind: RowKind.VeltoExhibitorListItemRenderer; labelField: "title"; secondLineField: "line" }
            Rows { model: lists[2]; kind: RowKind.AccessoryButtonListItemRenderer; labelField: "title"; secondLineField: "sessionDateStr" }
            Rows { model: lists[3]; kind: RowKind.DrillDownListItemRenderer; labelField: "Display" }
            Rows { model: lists[3]; kind: RowKind.SideMenuListItemRenderer; labelField: "Display"; selectedIndex: 1 }
        })",
                {{"lists", QVariant::fromValue(QObjectList{&exhibitors, &planner, &sessions, &menu})}},
                "Guide.Renderer");
    screen.saveShot("controls-rows");
}

TEST(Tour, ShowsThePickerAndTheBlocks)
{
    const Rows searches{
        {{"SearchText", "Alder"}}, {{"SearchText", "Brightwater Outdoor"}}, {{"SearchText", "Cobalt Works"}}};
    RowListModel choices(searches);
    // The group takes the first two searches, while the picker and the buttons get all three.
    RowListModel groups(groupedRows({{"Header", searches.first(2), "Footer"}}, "SearchText"));

    ThemedScreen screen;
    // Index 2 makes the closed picker stand at "Cobalt Works". The two grouped lists share one
    // model and differ in `inset` and height.
    screen.show(R"(
        required property RowListModel choices
        required property RowListModel groups
        Column {
            width: sheet.width; spacing: 12
            PickerList { width: parent.width; model: choices; labelField: "SearchText"; currentIndex: 2; objectName: "picker" }
            SearchButtonGroup { title: "Recent Exhibitors"; model: choices }
            Rectangle {
                width: parent.width; height: 170
                ExhDetailTextContainer { width: parent.width; title: "DESCRIPTION"; content: "A <b>hands-on</b> hour for buyers who are new to the show." }
            }
            GroupedList { width: parent.width; height: 290; model: groups; labelField: "SearchText" }
            GroupedList { width: parent.width; height: 350; model: groups; labelField: "SearchText"; inset: true }
        })",
                {{"choices", QVariant::fromValue(&choices)}, {"groups", QVariant::fromValue(&groups)}},
                "Guide.Renderer");
    screen.saveShot("controls-blocks");
    // Opened after the first shot, so that its choices do not cover the blocks there.
    screen.tap("picker");
    screen.saveShot("controls-picker");
}
