/*
 * Checks the theme's fonts, text formats, skins and colours against fixed expectations. Tests of
 * lookups build a PackagedTheme, which loads the packaged textures without a window, and only the
 * seam test needs a ThemedScreen to draw on. The look, contrast and focus ring tests call free
 * functions and need neither.
 */
#include "theme/Contrast.h"
#include "theme/ThemedScreen.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Theme, NamesWhatAPackageLacks)
{
    // Not const, because the test takes a texture away afterwards. The second expectation holds
    // only if the theme asks the asset manager anew at each call instead of keeping its first
    // answer.
    PackagedTheme packaged(TestDevice::current());
    EXPECT_THAT(packaged.theme->missingTextures(), IsEmpty());
    packaged.assets.removeTexture("tab-selected-skin");
    EXPECT_THAT(packaged.theme->missingTextures(), ElementsAre("tab-selected-skin"));

    // A folder without fonts must yield the path of every font that could not be registered, in
    // exactly this order.
    const QTemporaryDir empty;
    EXPECT_THAT(ZELMobileTheme::registerFonts(empty.path()),
                ElementsAre("assets/fonts/regular.ttf", "assets/fonts/bold.ttf", "assets/fonts/italic.ttf"));
}

TEST(Theme, SizesLabelsForTheScreenExceptOnFloorPlans)
{
    // PackagedTheme divides the device's dpi by the phone's, so this device gets a scale of 0.75.
    // The floor plan style must keep its 50 pixels at that scale.
    const PackagedTheme packaged({.size{480, 800}, .dpi = 0.75 * ZELMobileTheme::PhoneDPI});
    const auto fontOf = [&](const char* style) { return packaged.theme->labelFormat(style).font; };

    EXPECT_EQ(fontOf("speakerTitle").pixelSize(), 14);
    EXPECT_EQ(fontOf("exhDetailTitle").pixelSize(), 21);
    EXPECT_EQ(fontOf("floorLineExhName").pixelSize(), 50);
    EXPECT_EQ(packaged.theme->labelFormat("menuButton"), packaged.theme->format("smallLightTextFormat"));
    // Asking for this family by name must lead to the same font that a label without a style gets.
    EXPECT_EQ(QFontInfo(QFont("Proxima Nova")).family(), QFontInfo(fontOf("")).family());
}

TEST(Theme, MeasuresAFormatAlikeWhicheverIsAskedForFirst)
{
    const PackagedTheme first(TestDevice::current());
    const TextFormat header = first.theme->format("headerTextFormat");
    const TextFormat spaced = first.theme->format("sessionTimeLabelTextFormat");

    // Asks a fresh theme for the same formats in another order. If working out one format changed
    // a font or a measure that another shares, the results would differ from those of the first
    // theme.
    const PackagedTheme second(TestDevice::current());
    for (const char* name : {"sessionTimeLabelTextFormat", "listLightTextFormat", "headerTextFormat"})
        second.theme->format(name);
    EXPECT_EQ(second.theme->format("headerTextFormat"), header);
    EXPECT_EQ(second.theme->format("sessionTimeLabelTextFormat"), spaced);

    const QFontMetricsF metrics(header.font);
    EXPECT_DOUBLE_EQ(header.leading, metrics.leading());
    // The line height is a factor of the font's height: a height of 30 with a leading of 3 gives
    // 1.1.
    EXPECT_DOUBLE_EQ(header.lineHeight, 1 + metrics.leading() / metrics.height());
    EXPECT_DOUBLE_EQ(spaced.leading, QFontMetricsF(spaced.font).leading() + 1.5);
    // An unknown name yields a default format, not an error.
    EXPECT_EQ(second.theme->format("noSuchFormat"), TextFormat());
}

// Each case gives a style and a state, then the skin and the text format that must be found. Where
// a style has nothing for the exact state, a more general entry serves: a pressed tab that is not
// selected keeps the unselected skin, and a selected button keeps its selected skin while pressed.
// An empty skin is a valid answer, as for transparentButton.
TEST(Theme, FallsBackFromAStateToItsDefault)
{
    const struct
    {
        const char* style;
        ControlState state;
        const char* skin;
        const char* format;
    } cases[]{
        {"", {.down = true}, "button-down-skin", "smallUILightTextFormat"},
        {"", {.down = true, .selected = true}, "button-selected-up-skin", "smallUIDarkTextFormat"},
        {"", {.enabled = false, .selected = true}, "button-down-skin", "smallUIDarkDisabledTextFormat"},
        {"exhDetailTitle", {}, "button-up-skin", "smallUILightTextFormat"},
        {"quietButton",
         {.enabled = false, .selected = true},
         "button-selected-up-skin",
         "smallUIDarkDisabledTextFormat"},
        {"backButton", {.down = true}, "button-back-down-skin", "backButtonDownTextFormat"},
        {"addVeltoButton", {.selected = true}, "ico-favorite-saved-up", "smallUIDarkTextFormat"},
        {"addVeltoButton",
         {.enabled = false, .selected = true},
         "ico-favorite-default-up",
         "smallUIDarkDisabledTextFormat"},
        {"transparentButton", {.down = true, .selected = true}, "", "smallUISelectedTextFormat"},
        {"tab", {.down = true}, "tab-unselected-skin", "navLabel"},
        {"tab", {.down = true, .selected = true}, "tab-selected-skin", "navLabelSelected"},
    };
    for (const auto& [style, state, skin, format] : cases) {
        const ControlLook look = controlLook("button", style, state, 1);
        EXPECT_EQ(look.skin, skin) << style;
        EXPECT_EQ(look.format, format) << style;
    }
}

// The ratio runs from 1 for equal colours to 21 for black and white, and does not depend on which
// colour comes first. The two greys lie on either side of 4.5, the usual minimum for text, and are
// 0.06 apart, so the tolerance of 0.01 cannot confuse them.
TEST(Theme, MeasuresContrastAsTextAndLinesAreJudged)
{
    const struct
    {
        QRgb one;
        QRgb other;
        double ratio;
    } cases[]{
        {0x000000, 0xFFFFFF, 21},
        {0xFFFFFF, 0x000000, 21},
        {0x4191A7, 0x4191A7, 1},
        // The lightest grey that reads as text on white, and the one just past it.
        {0x767676, 0xFFFFFF, 4.54},
        {0x777777, 0xFFFFFF, 4.48},
    };
    for (const auto& [one, other, ratio] : cases)
        EXPECT_NEAR(contrastRatio(one, other), ratio, 0.01) << std::hex << one << " on " << other;
}

TEST(Theme, DrawsAFocusRingThatStandsOutOnEveryBackground)
{
    const FocusRingLook ring = focusRingLook(1);
    // The ring has two colours and needs only one of them to reach 3, the usual minimum for lines.
    // Against a background whose luminance lies between theirs, the better one reaches at least
    // the square root of their contrast with each other, so two colours with a contrast of 9
    // suffice there.
    const auto standsOut = [&ring](QRgb background) {
        return std::max(contrastRatio(ring.outerColor.rgb(), background),
                        contrastRatio(ring.innerColor.rgb(), background))
               >= 3;
    };
    // The fields and pickers, the navy and the teal, the rows and the buttons that a ring can lie on.
    for (const QRgb background :
         {0xFFFFFF, 0xB9CBD2, 0x003A56, 0x006680, 0x4191A7, 0xDEEBEF, 0x00857A, 0x1F6FC9})
        EXPECT_TRUE(standsOut(background)) << std::hex << background;
    // And any skin that a show may bring.
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 15)
                EXPECT_TRUE(standsOut(qRgb(red, green, blue))) << red << " " << green << " " << blue;
}

TEST(Theme, DrawsSkinsWithoutSeamsAtAFractionalScale)
{
    // The fractional position and size put the skin's edges between whole pixels, where rounding
    // could leave gaps for the sheet's colour to show through.
    ThemedScreen screen({.size{400, 200}, .dpi = 243});
    screen.show(R"(Skin { x: 10.3; y: 10.6; width: 301.4; height: 90.2; name: "button-up-skin" })");

    // The skin covers 10.3 to 311.7 across and 10.6 to 100.8 down. This cut runs from 14 to 308
    // and from 14 to 97, so it leaves out the border by more than 3 pixels on each side.
    const QImage inside = screen.grab().copy(14, 14, 294, 83);
    // Starting from a copy gives both images the same size and format, so the comparison depends
    // on the pixels alone.
    QImage flat = inside;
    flat.fill(screen.assets.getTexture("button-up-skin").pixelColor(30, 30));
    EXPECT_TRUE(inside == flat);
}
