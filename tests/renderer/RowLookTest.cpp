/*
 * Checks how the fields of a row decide its look, and how a list of exhibitors is divided under
 * headers. Tables of cases go through rowLook(), withFeaturedSplit() and withFeaturedIcon(), which
 * are called directly on values without a screen. The split tests join one column of the result
 * into a single text, so one comparison covers the order of the rows and the headers put between
 * them. The last test hands a list that was split to withFeaturedIcon(), whose answer depends on
 * whether that list has headers.
 */
#include "renderer/RowLook.h"

#include "renderer/RowConventions.h"
#include "support/Testing.h"

using namespace RowKind;

TEST(RowLook, FollowsTheFlagsOfTheRow)
{
    // The first two cases show that bullet decides between offset 30 without an icon and offset -7
    // with the row's own, and that "Bullet" is found as readily as "bullet". The same field can
    // mean different things by kind: b_Booth holding EXHIBITORS makes a header look for
    // AccessoryListItemRenderer, but an ordinary row for SearchListItemRenderer. HasVisited gives
    // the visited skin only while eventid is empty or sessionDateStr is absent, depending on the
    // kind.
    const struct
    {
        Kind kind;
        Row row;
        const char* skin;
        const char* icon;
        int labelOffset;
    } cases[]{
        {SearchListItemRenderer, {{"bullet", "0"}, {"iconTexture", "flag"}}, "list-item-up-skin", "", 30},
        {SearchListItemRenderer, {{"Bullet", 1}, {"iconTexture", "flag"}}, "list-item-up-skin", "flag", -7},
        {SearchListItemRenderer, {{"ExhName", "EXHIBITORS"}}, "list-item-alt-skin", "", 0},
        {SearchListItemRenderer, {{"e_exhname", "EXHIBITORS"}, {"bullet", "1"}}, "list-item-up-skin", "", -7},
        {SearchListItemRenderer, {{"b_Booth", "EXHIBITORS"}}, "list-item-up-skin", "", 30},
        {AccessoryListItemRenderer, {{"b_Booth", "EXHIBITORS"}}, "list-item-alt-skin", "", 0},
        {VeltoExhibitorListItemRenderer,
         {{"HasVisited", "1"}, {"eventid", ""}},
         "list-item-visited-up-skin",
         "",
         30},
        {VeltoExhibitorListItemRenderer,
         {{"HasVisited", "1"}, {"eventid", 7}, {"bullet", "1"}, {"iconTexture", "flag"}},
         "list-item-up-skin",
         "",
         0},
        {AccessoryButtonListItemRenderer,
         {{"HasVisited", "1"}, {"bullet", "1"}, {"iconTexture", "flag"}},
         "list-item-visited-up-skin",
         "",
         0},
        {AccessoryButtonListItemRenderer,
         {{"HasVisited", "1"}, {"sessionDateStr", "Friday"}},
         "list-item-up-skin",
         "",
         0},
    };
    for (const auto& [kind, row, skin, icon, labelOffset] : cases) {
        // Names the row in a failure, since the expectations are shared by all cases.
        SCOPED_TRACE(testing::PrintToString(row));
        const RowLook look = rowLook(row, kind);
        EXPECT_EQ(look.skin, skin);
        EXPECT_EQ(look.icon, icon);
        EXPECT_EQ(look.labelOffset, labelOffset);
    }
}

TEST(RowLook, NamesTheMenuPictureByThePartBeforeTheFirstDot)
{
    // Every lookup here is made with the down flag set, so the empty skin expected below holds
    // even then.
    const auto lookOf = [](const Row& row) {
        return rowLook(row, DrillDownListItemRenderer, {.down = true});
    };

    // "map.v2.png" must become "map" and not "map.v2", and the height in "1080x256" picks the
    // placeholder ending in 256.
    const RowLook pictured =
        lookOf({{"Image", "map.v2.png"}, {"ImageSize", "1080x256"}, {"stateColor", "red"}});
    EXPECT_EQ(pictured.picture, "map");
    EXPECT_EQ(pictured.placeholder, "list-holder-256");
    EXPECT_EQ(pictured.skin, "");
    // A name without a dot yields no picture at all, rather than the whole name.
    EXPECT_EQ(lookOf({{"Image", "map"}}).picture, "");
    // No placeholder is named for a height of 64, so the result is empty instead of a made-up
    // name.
    EXPECT_EQ(lookOf({{"Image", "map.png"}, {"ImageSize", "64x64"}}).placeholder, "");
    EXPECT_EQ(lookOf({{"Image", ""}, {"stateColor", "red"}}).minHeight, 200);
}

TEST(FeaturedSplit, PutsAHeaderAboveEachKindOfExhibitor)
{
    // Each character of flags becomes one exhibitor that has the character as its name. "1101"
    // therefore reads 1,1 under the first header and 0,1 under the second: the last 1 stays where
    // it was, because the featured part ends at the first 0. Unfeatured::Bare drops the EXHIBITORS
    // header only when nobody is featured ahead of it.
    const struct
    {
        QString flags;
        Unfeatured unfeatured;
        QString labels;
    } cases[]{
        {"", Unfeatured::UnderHeader, "No Results"},
        {"1101", Unfeatured::Bare, "FEATURED EXHIBITORS,1,1,EXHIBITORS,0,1"},
        {"11", Unfeatured::UnderHeader, "FEATURED EXHIBITORS,1,1"},
        {"01", Unfeatured::UnderHeader, "EXHIBITORS,0,1"},
        {"01", Unfeatured::Bare, "0,1"},
    };
    // The flag comes as a number from the database, and may come as a text.
    for (const bool asNumber : {false, true}) {
        for (const auto& [flags, unfeatured, labels] : cases) {
            Rows exhibitors;
            for (const QString slotted : flags) {
                const QVariant flag = asNumber ? QVariant(slotted.toLongLong()) : QVariant(slotted);
                exhibitors.append({{"name", slotted}, {"Slotted", flag}});
            }
            EXPECT_EQ(column(withFeaturedSplit(exhibitors, "name", unfeatured), "name").join(','), labels)
                << flags.toStdString() << (asNumber ? " as numbers" : " as texts");
        }
    }
}

TEST(FeaturedSplit, EndsTheFeaturedExhibitorsAtTheFirstWhoseFlagIsMissingEmptyOrNought)
{
    // The first exhibitor is always featured, so the flag of the second alone decides whether an
    // EXHIBITORS header comes between them. A flag of 2 counts as much as 1.
    const struct
    {
        Row second;
        bool isFeatured;
    } cases[]{
        {{{"name", "b"}}, false},
        {{{"name", "b"}, {"Slotted", QVariant()}}, false},
        {{{"name", "b"}, {"Slotted", ""}}, false},
        {{{"name", "b"}, {"Slotted", "0"}}, false},
        {{{"name", "b"}, {"Slotted", qlonglong(0)}}, false},
        {{{"name", "b"}, {"Slotted", 0.0}}, false},
        {{{"name", "b"}, {"Slotted", "2"}}, true},
        {{{"name", "b"}, {"Slotted", qlonglong(2)}}, true},
    };
    for (const auto& [second, isFeatured] : cases) {
        const Rows split = withFeaturedSplit({{{"name", "a"}, {"Slotted", qlonglong(1)}}, second}, "name",
                                             Unfeatured::UnderHeader);
        EXPECT_EQ(column(split, "name").join(','),
                  isFeatured ? "FEATURED EXHIBITORS,a,b" : "FEATURED EXHIBITORS,a,EXHIBITORS,b")
            << second.value("Slotted").toString().toStdString();
    }
}

TEST(FeaturedSplit, GivesTheIconOnlyToFeaturedExhibitorsUnderHeaders)
{
    const Rows bare{{{"name", "a"}, {"bullet", "0"}}, {{"name", "b"}, {"bullet", "1"}}};
    // The result is header, c, header, a, b, which is why the cases below use the indexes 0, 1, 3
    // and 4.
    const Rows split = withFeaturedSplit(
        {{{"name", "c"}, {"Slotted", "1"}, {"bullet", "1"}}, bare[0], bare[1]}, "name", Unfeatured::Bare);
    // It is bullet that earns the icon: b gets it although it stands under EXHIBITORS, and a does
    // not. In the bare list, which has no headers, the same b gets none. An iconTexture the row
    // brings along is kept.
    const struct
    {
        Row row;
        const Rows& list;
        QString icon;
    } cases[]{
        {split[1], split, FeaturedIcon},
        {split[3], split, ""},
        {split[4], split, FeaturedIcon},
        {split[0], split, ""},
        {bare[1], bare, ""},
        {{{"name", "d"}, {"Bullet", 1}, {"iconTexture", "own"}}, split, "own"},
    };
    for (const auto& [row, list, icon] : cases)
        EXPECT_EQ(withFeaturedIcon(row, list, u"name").text("iconTexture"), icon) << row.text("name");
}
