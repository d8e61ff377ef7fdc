/*
 * Turns a table of named designs into measured text formats at one scale, and maps label style
 * names to names from that table. A lookup first tries the formats already made; failing that, it
 * searches the table, builds and measures the font and keeps the result. The label mapping stands
 * apart: it yields only a name, which its caller then looks up. A format name that the table lacks
 * gives a default-made format, while an unmapped label style gives the name of a real one.
 */
#include "theme/TextFormats.h"

#include "globals/AppConfig.h"
#include "theme/Faces.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// Colours are written as 0xRRGGBB with zero alpha bits. QColor's constructor from a QRgb ignores
// those bits and makes the colour opaque; QColor::fromRgba would make these texts invisible.
constexpr QRgb LIGHT_TEXT_COLOR = 0xFFFFFF;
constexpr QRgb DARK_TEXT_COLOR = 0x000000;
constexpr QRgb SELECTED_TEXT_COLOR = 0xFF9900;
constexpr QRgb DISABLED_TEXT_COLOR = 0x8A8A8A;
constexpr QRgb DARK_DISABLED_TEXT_COLOR = 0x383430;

/// The letter spacing and the leading of a spaced format, in pixels at every scale.
constexpr double Spacing = 1.5;

// A design has exactly one of these, so a format cannot be centred and spaced at once.
enum class Trait {
    None,
    Centred,
    Spaced,
    /// Sized in the units of a floor plan, which is scaled as a whole.
    Unscaled,
};

// The trait comes last and has a default, so that a row of the table can leave it out.
struct FormatDesign
{
    const char* name;
    Face face;
    // In design pixels, before scaling.
    int size;
    QRgb color;
    Trait trait = Trait::None;
};

// Names must be unique, since the search takes the first match and a later row of the same name
// would never be reached. The search is linear, so it does not depend on the order of the rows.
constexpr FormatDesign FormatDesigns[]{
    {"accordTextFormat", Face::Bold, 26, AppConfig::AccordionTextColor},
    {"backButtonDownTextFormat", Face::Bold, 30, 0x939BB0},
    {"backButtonTextFormat", Face::Bold, 30, LIGHT_TEXT_COLOR},
    {"boothPopupBoothLabel", Face::Italic, 40, DARK_TEXT_COLOR},
    {"boothPopupExhLabel", Face::Bold, 48, DARK_TEXT_COLOR},
    {"floorLineTextFormat", Face::Bold, 50, 0x34393E, Trait::Unscaled},
    {"headerTextFormat", Face::Bold, 36, LIGHT_TEXT_COLOR},
    {"inputTextFormat", Face::Regular, 30, 0x76787B},
    {"largeDarkBoldTextFormat", Face::Bold, 32, DARK_TEXT_COLOR},
    {"largeDarkTextFormat", Face::Regular, 28, DARK_TEXT_COLOR},
    {"largeLightTextFormat", Face::Regular, 28, LIGHT_TEXT_COLOR},
    {"largeLinkSelectedTextFormat", Face::Regular, 28, AppConfig::ShowroomLinkColor},
    {"largeLinkTextFormat", Face::Regular, 28, AppConfig::ShowroomLinkColor},
    {"largeUIDarkTextFormat", Face::Bold, 28, DARK_TEXT_COLOR},
    {"largeUIDisabledTextFormat", Face::Bold, 28, DISABLED_TEXT_COLOR},
    {"largerDarkTextFormat", Face::Bold, 36, DARK_TEXT_COLOR},
    {"listAccessoryTextFormat", Face::Italic, 26, AppConfig::ListAccessoryTextColor},
    {"listDarkTextFormat", Face::Regular, 30, 0x333333},
    {"listHeaderTextFormat", Face::Bold, 26, AppConfig::AccordionTextColor},
    {"listLightTextFormat", Face::Regular, 30, LIGHT_TEXT_COLOR},
    {"loginErrorTextFormat", Face::Bold, 34, AppConfig::LoginErrorColor},
    {"menuButtonTextFormat", Face::Regular, 28, 0x333333},
    {"navLabel", Face::Regular, 28, LIGHT_TEXT_COLOR},
    {"navLabelSelected", Face::Bold, 30, 0x484848},
    {"notesInputTextFormat", Face::Regular, 30, 0x000000},
    {"pickerListTextFormat", Face::Regular, 30, DARK_TEXT_COLOR},
    {"searchInputTextFormat", Face::Italic, 30, 0x999999},
    {"sessionHeaderLabelTextFormat", Face::Bold, 64, 0x333333, Trait::Spaced},
    {"sessionLocationLabelTextFormat", Face::Bold, 30, 0x2F67AC, Trait::Spaced},
    {"sessionSectionBoldLabelTextFormat", Face::Bold, 30, 0x333333, Trait::Spaced},
    {"sessionSectionLabelTextFormat", Face::Regular, 30, 0x333333, Trait::Spaced},
    {"sessionTimeLabelTextFormat", Face::Italic, 30, 0x999999, Trait::Spaced},
    {"sessionTitleLabelTextFormat", Face::Bold, 34, 0x2F67AC, Trait::Spaced},
    {"smallDarkTextFormat", Face::Regular, 26, DARK_TEXT_COLOR},
    {"smallLightTextFormat", Face::Regular, 32, LIGHT_TEXT_COLOR},
    {"smallLightTextFormatCentered", Face::Regular, 26, LIGHT_TEXT_COLOR, Trait::Centred},
    {"smallUIDarkDisabledTextFormat", Face::Bold, 26, DARK_DISABLED_TEXT_COLOR},
    {"smallUIDarkTextFormat", Face::Bold, 26, DARK_TEXT_COLOR},
    {"smallUILightDisabledTextFormat", Face::Bold, 26, DISABLED_TEXT_COLOR},
    {"smallUILightTextFormat", Face::Bold, 26, LIGHT_TEXT_COLOR},
    {"smallUILinkText", Face::Bold, 26, 0x0645AD},
    {"smallUISelectedTextFormat", Face::Bold, 26, SELECTED_TEXT_COLOR},
    {"speakerCompanyTextFormat", Face::Regular, 24, DARK_TEXT_COLOR},
    {"speakerTitleTextFormat", Face::Italic, 18, DARK_TEXT_COLOR},
};

// Scales the size, has the font made, then derives the leading and line height from its metrics. A
// design size of 26 at scale 0.75 is 19.5, which rounds to 20 pixels; an unscaled design keeps its
// size whatever the scale.
TextFormat makeFormat(const FormatDesign& design, double scale)
{
    // The text engine draws at whole pixel sizes only.
    const int size = design.trait == Trait::Unscaled ? design.size : qRound(design.size * scale);
    TextFormat format{.font = faceFont(design.face, size),
                      .color = QColor(design.color),
                      .centred = design.trait == Trait::Centred};
    // Measured before the letter spacing is set, which widens the text but changes neither its
    // height nor its leading.
    const QFontMetricsF metrics(format.font);
    format.leading = metrics.leading();
    if (design.trait == Trait::Spaced) {
        // Absolute spacing adds pixels between letters, where percentage spacing would grow with
        // the font.
        format.font.setLetterSpacing(QFont::AbsoluteSpacing, Spacing);
        format.leading += Spacing;
    }
    // The height that the metrics give leaves out the leading. With a height of 40, no leading of
    // the font's own and the 1.5 of a spaced format, this is 1 + 1.5 / 40 = 1.0375.
    format.lineHeight = 1 + format.leading / metrics.height();
    return format;
}

} // namespace

TextFormats::TextFormats(double scale)
    : m_scale(scale)
{}

// Although const, this fills the cache, so calls on one object must not overlap in different
// threads. The scale is fixed at construction, so a cached format never goes stale.
TextFormat TextFormats::find(const QString& name) const
{
    if (const auto made = m_made.constFind(name); made != m_made.cend())
        return *made;
    const auto design =
        std::ranges::find_if(FormatDesigns, [&](const FormatDesign& each) { return name == each.name; });
    // A miss is not cached, and an unknown name is searched for again at each call. The result has
    // an invalid colour, no leading and a line height of 1.
    if (design == std::end(FormatDesigns))
        return {};
    // The format is returned as a copy, so a later insertion that moves the cache's entries does
    // not affect callers.
    return *m_made.insert(name, makeFormat(*design, m_scale));
}

// The values must be names from the table above, or the lookup that follows gives the plain
// format. For example, "speakerNameBold" leads to "largerDarkTextFormat", which is bold, dark and
// 36 design pixels high.
QString labelFormatName(const QString& styleName)
{
    static const QHash<QString, QString> labelStyles{
        {"boothPopupBoothLabel", "boothPopupBoothLabel"},
        {"boothPopupExhLabel", "boothPopupExhLabel"},
        {"confDetailTitle", "smallUIDarkTextFormat"},
        {"exhDetailTitle", "largeDarkTextFormat"},
        {"exhDetailTitleBold", "largeDarkBoldTextFormat"},
        {"floorLineBoothNum", "floorLineTextFormat"},
        {"floorLineExhName", "floorLineTextFormat"},
        {"loginErrorLabel", "loginErrorTextFormat"},
        {"menu-label", "menuButtonTextFormat"},
        {"sessionHeaderLabel", "sessionHeaderLabelTextFormat"},
        {"sessionLocationLabel", "sessionLocationLabelTextFormat"},
        {"sessionSectionBoldLabel", "sessionSectionBoldLabelTextFormat"},
        {"sessionSectionLabel", "sessionSectionLabelTextFormat"},
        {"sessionTimeLabel", "sessionTimeLabelTextFormat"},
        {"sessionTitleLabel", "sessionTitleLabelTextFormat"},
        {"speakerCompany", "speakerCompanyTextFormat"},
        {"speakerNameBold", "largerDarkTextFormat"},
        {"speakerTitle", "speakerTitleTextFormat"},
    };
    return labelStyles.value(styleName, "smallLightTextFormat");
}
