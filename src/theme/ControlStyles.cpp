/*
 * Looks up how a control is drawn: its kind picks a table, its style name a row of it, and its
 * state one name each for skin, format and icon from that row. The tables hold design sizes and
 * are built once, on the first lookup. The scale is applied last and to the lengths alone, so no
 * table depends on it. A name that a row leaves out altogether comes back as an empty string. The
 * focus ring has constants of its own and uses none of the tables.
 */
#include "theme/ControlStyles.h"

#include <QHash>
#include <QMargins>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace {

/// A name for each state of a control. A state without one takes its default: `selected`, else `up`.
struct ByState
{
    // Many rows below fill these by position, as up, down, disabled, selected, so another order
    // would move names to other states without an error from the compiler. Plain pointers to
    // literals also let the shared pieces be constexpr.
    const char* up = nullptr;
    const char* down = nullptr;
    const char* disabled = nullptr;
    const char* selected = nullptr;
    const char* selectedUp = nullptr;
    const char* selectedDown = nullptr;
    const char* selectedDisabled = nullptr;

    // Tries the exact state first, with disabled ahead of pressed, then falls back. A selected
    // control falls to `selected` and, without that, to `up`, but not to `down` or `disabled`. A
    // selected and disabled quietButton thus has the skin button-selected-up-skin, while
    // BaseFormats holds a text format for just that state.
    QString in(ControlState state) const
    {
        const char* own = state.selected ? (!state.enabled ? selectedDisabled
                                            : state.down   ? selectedDown
                                                           : selectedUp)
                                         : (!state.enabled ? disabled
                                            : state.down   ? down
                                                           : up);
        // If `up` is missing too, the null pointer becomes an empty QString.
        return own ? own : state.selected && selected ? selected : up;
    }
};

/// The design sizes of a control, and how it lays out its label and icon.
struct Box
{
    // A QSize starts at -1 by -1 by itself, so a style without a minimum needs these zeros to
    // avoid a negative length.
    QSize minimum{0, 0};
    int touchSize = 0;
    /// Left, top, right, bottom.
    QMargins padding;
    int gap = 0;
    bool alignLeft = false;
    bool iconAtRight = false;
    bool wraps = false;
    bool unscaledSkin = false;
};

// One row of a table. Skins and formats share a type, so a row given by position must keep this
// order, or the names land in the wrong slot unnoticed.
struct Style
{
    ByState skins;
    ByState formats;
    Box box;
    ByState icons;
};

using Styles = QHash<QString, Style>;

// Neither ring colour carries an alpha byte. A QColor made from a QRgb ignores alpha and is
// opaque, so both lines are solid.
constexpr QRgb FocusRingOuterColor = 0xFFFFFF;
/// The navy of the headers, dark enough that with white it stands out from any background at 3:1 or more.
constexpr QRgb FocusRingInnerColor = 0x003A56;
constexpr double FocusRingLineWidth = 3;
/// Fields and pickers round their corners by 7 texture pixels and buttons by 5: rounded by the larger, the
/// ring stays inside both.
constexpr double FocusRingCorner = 7;

// In order: minimum, touch size, padding, gap. At scale 0.5 this gives a control of at least 30 by
// 30 pixels with a touch size of 44.
constexpr Box BaseBox{{60, 60}, 88, {16, 8, 16, 8}, 12};
// Padding, gap and touch size stay 0.
constexpr Box LinkBox{.minimum{60, 60}};
// Sets no minimum and no padding.
constexpr Box PictureBox{.unscaledSkin = true};
constexpr Box CheckBox{.touchSize = 88, .gap = 8, .alignLeft = true};

// `down` is left out, so pressing leaves the text as it is. Disabled needs two entries, because a
// selected control does not fall back to `disabled`.
constexpr ByState BaseFormats{.up = "smallUILightTextFormat",
                              .disabled = "smallUILightDisabledTextFormat",
                              .selected = "smallUIDarkTextFormat",
                              .selectedDisabled = "smallUIDarkDisabledTextFormat"};
// Without `selected`, a ticked box keeps the light text. `selectedDisabled` repeats `disabled`,
// since that state would otherwise take `up` and read as enabled.
constexpr ByState CheckFormats{.up = "smallUILightTextFormat",
                               .disabled = "smallUILightDisabledTextFormat",
                               .selectedDisabled = "smallUILightDisabledTextFormat"};

// Pressing shows only on a link that is also selected; on others `down` is missing and `up` is
// taken. The disabled format goes in twice for the same reason as in CheckFormats.
constexpr ByState linkFormats(const char* up, const char* disabled)
{
    return {.up = up,
            .disabled = disabled,
            .selectedDown = "smallUISelectedTextFormat",
            .selectedDisabled = disabled};
}

// Leaves the icon empty. menuButton, closeButton and their like pass their picture as the skin, so
// it gets the scaled sizes of the base box.
constexpr Style baseButton(ByState skins)
{
    return {skins, BaseFormats, BaseBox};
}

// Has no skin for disabled, so that state shows btn-orange-up and the text format alone tells it
// apart.
constexpr Style OrangeButton{{"btn-orange-up", "btn-orange-down"},
                             linkFormats("smallUILightTextFormat", "smallUILightDisabledTextFormat"),
                             PictureBox};

// The row named "" is what styleOf() gives for an unknown style, so it must stay. The order of the
// rows means nothing, and of two rows with one name the later wins. Where a row sets `up` alone,
// as for the accordion header's icon, it serves for all states. A skin or icon added here belongs
// in skinSets() of Skins.cpp too: unlisted, it has no fixed edges there and missing() does not
// check it.
Styles buttonStyles()
{
    return {
        {"", baseButton({.up = "button-up-skin",
                         .down = "button-down-skin",
                         .disabled = "button-down-skin",
                         .selected = "button-selected-up-skin",
                         .selectedDisabled = "button-down-skin"})},
        {"quietButton", baseButton({"button-quiet-up-skin", "button-quiet-down-skin", "button-disabled-skin",
                                    "button-selected-up-skin"})},
        {"callToActionButton", baseButton({"button-call-to-action-up-skin", "button-call-to-action-down-skin",
                                           "button-disabled-skin"})},
        {"dangerButton",
         baseButton({"button-danger-up-skin", "button-danger-down-skin", "button-disabled-skin"})},
        {"backButton",
         {{"button-back-up-skin", "button-back-down-skin", "button-back-disabled-skin"},
          {"backButtonTextFormat", "backButtonDownTextFormat", "backButtonDownTextFormat",
           "backButtonDownTextFormat"},
          {{60, 60}, 88, {28, 8, 10, 8}, 12}}},
        {"forwardButton",
         {{"button-forward-up-skin", "button-forward-down-skin", "button-forward-disabled-skin"},
          BaseFormats,
          {{60, 60}, 88, {16, 8, 28, 8}, 12}}},
        {"accordionItemHeader",
         {{"button-accordion-up-skin", "button-accordion-down-skin", "button-disabled-skin",
           "button-accordion-down-skin"},
          {"accordTextFormat"},
          {.minimum{60, 60},
           .touchSize = 88,
           .padding{16, 8, 16, 8},
           .gap = 12,
           .alignLeft = true,
           .iconAtRight = true},
          {"ico-chevron-expanded"}}},

        // Icons
        {"menuButton", baseButton({"ico-menu-up", "ico-menu-down", "ico-menu-down"})},
        {"settingsButton", baseButton({"ico-settings-up", "ico-settings-down", "ico-settings-down"})},
        {"closeButton", baseButton({"ico-close-up", "ico-close-down", "ico-close-down"})},
        {"addVeltoButton", baseButton({.up = "ico-favorite-default-up",
                                       .down = "ico-favorite-default-down",
                                       .disabled = "ico-favorite-default-down",
                                       .selectedUp = "ico-favorite-saved-up",
                                       .selectedDown = "ico-favorite-saved-down"})},

        // Links
        {"linkLabelButton",
         {.formats{.up = "largeLinkTextFormat",
                   .disabled = "largeLinkSelectedTextFormat",
                   .selectedDown = "largeLinkSelectedTextFormat",
                   .selectedDisabled = "largeLinkSelectedTextFormat"},
          .box{.minimum{40, 40}}}},
        {"transparentButton",
         {{}, linkFormats("smallUILightTextFormat", "smallUILightDisabledTextFormat"), LinkBox}},
        {"transparentHandoutButton",
         {{}, linkFormats("smallUIDarkTextFormat", "smallUIDarkDisabledTextFormat"), LinkBox}},
        {"transparentSpeakerButton",
         {{}, linkFormats("smallUILinkText", "smallUIDarkDisabledTextFormat"), LinkBox}},

        // Pictures at their own size
        {"orangeButton", OrangeButton},
        {"alertButton", OrangeButton},
        {"clearButton", {{"ico-clear"}, {}, PictureBox}},
        {"closePopButton", {{"ico-close"}, {}, PictureBox}},
        {"playVideoButton", {{"overlay-video-play"}, {}, PictureBox}},
        {"backSessionButton", {{"btn-backToSessions-default", "btn-backToSessions-pressed"}, {}, PictureBox}},

        // Parts of other controls
        {"tab",
         {{.up = "tab-unselected-skin", .selected = "tab-selected-skin"},
          {.up = "navLabel", .selected = "navLabelSelected"},
          {.minimum{88, 88}, .touchSize = 88, .padding{16, 8, 16, 8}, .wraps = true}}},
        {"pickerListButton",
         {{"search-input"},
          {"pickerListTextFormat"},
          {.minimum{60, 60}, .touchSize = 88, .padding{16, 8, 16, 8}, .alignLeft = true, .iconAtRight = true},
          {"ico-chevron-expanded"}}},
        {"buttonGroupButton",
         {{.up = "button-up-skin",
           .down = "button-down-skin",
           .disabled = "button-disabled-skin",
           .selected = "button-selected-up-skin",
           .selectedDisabled = "button-selected-disabled-skin"},
          {.up = "largeUIDarkTextFormat",
           .disabled = "largeUIDisabledTextFormat",
           .selectedDisabled = "largeUIDisabledTextFormat"},
          {{76, 76}, 88, {16, 8, 16, 8}, 12}}},
        {"check",
         {.formats = CheckFormats,
          .box = CheckBox,
          .icons{.up = "check-selected-up-icon",
                 .disabled = "background-disabled-skin",
                 .selected = "check-selected-down-icon",
                 .selectedDisabled = "check-selected-disabled-icon"}}},
        {"radio",
         {.formats = CheckFormats,
          .box = CheckBox,
          .icons{.up = "background-skin",
                 .down = "background-down-skin",
                 .disabled = "background-disabled-skin",
                 .selected = "radio-selected-up-icon",
                 .selectedDown = "radio-selected-down-icon",
                 .selectedDisabled = "radio-selected-disabled-icon"}}},
        {"thumb", {{"button-up-skin", "button-down-skin", "button-disabled-skin"}, {}, {{60, 60}, 88}}},
        {"sliderTrack",
         {{"background-skin", "button-down-skin", "background-disabled-skin"}, {}, {{210, 60}}}},
        {"toggleSwitchTrack",
         {{.up = "background-skin", .disabled = "background-disabled-skin"}, {}, {{140, 60}}}},
    };
}

// No row names more than `up`, so a header looks alike in all states. Only the default has a skin;
// the other two get an empty skin name.
Styles headerStyles()
{
    constexpr Box box{.minimum{88, 88}, .padding{14, 14, 14, 14}, .gap = 12};
    return {
        {"", {{"background-skin"}, {"headerTextFormat"}, box}},
        {"alertHeader", {{}, {"largeDarkTextFormat"}, box}},
        {"panelHeader", {{}, {"headerTextFormat"}, {.minimum{88, 88}, .padding{18, 14, 18, 14}}}},
    };
}

// Focus arrives as `down`, so it changes the skin of stepperTextInput alone, the one row with a
// second skin. That row is also the only one here whose skin follows the scale.
Styles textInputStyles()
{
    constexpr Box box{.minimum{60, 60}, .touchSize = 88, .padding{10, 10, 10, 10}, .unscaledSkin = true};
    // Differs from the box above in its left padding of 0; its row is the only one here with an
    // icon.
    constexpr Box searchBox{.minimum{60, 60}, .touchSize = 88, .padding{0, 10, 10, 10}, .unscaledSkin = true};
    return {
        {"", {{"search-input"}, {"inputTextFormat"}, box}},
        {"searchTextInput", {{"search-input"}, {"inputTextFormat"}, searchBox, {"ico-search"}}},
        // The exhibitor's notes, written in black.
        {"notesTextInput", {{"search-input"}, {"notesInputTextFormat"}, box}},
        {"stepperTextInput",
         {{"background-skin", "background-focused-skin", "background-disabled-skin"},
          {"smallLightTextFormatCentered"},
          {{60, 60}, 88, {14, 12, 14, 10}}}},
    };
}

// An unknown style takes the kind's "" row. An unknown kind finds an empty table, which gives a
// Style with no names and zero sizes. Both names are matched exactly, upper and lower case
// included.
Style styleOf(const QString& kind, const QString& styleName)
{
    static const QHash<QString, Styles> kinds{
        {"button", buttonStyles()}, {"header", headerStyles()}, {"textInput", textInputStyles()}};
    // A cheap copy: it shares its data with the table, as Qt containers do until one of them is
    // changed.
    const Styles styles = kinds.value(kind);
    return styles.value(styleName, styles.value(""));
}

} // namespace

// Lengths stay fractional: a padding of 10 at scale 1.25 becomes 12.5. The flags pass through as
// they are, so unscaledSkin has to be honoured where the skin is drawn.
ControlLook controlLook(const QString& kind, const QString& styleName, ControlState state, double scale)
{
    const auto [skins, formats, box, icons] = styleOf(kind, styleName);
    return {.skin = skins.in(state),
            .icon = icons.in(state),
            .format = formats.in(state),
            .minWidth = box.minimum.width() * scale,
            .minHeight = box.minimum.height() * scale,
            .touchSize = box.touchSize * scale,
            .leftPadding = box.padding.left() * scale,
            .topPadding = box.padding.top() * scale,
            .rightPadding = box.padding.right() * scale,
            .bottomPadding = box.padding.bottom() * scale,
            .gap = box.gap * scale,
            .alignLeft = box.alignLeft,
            .iconAtRight = box.iconAtRight,
            .wraps = box.wraps,
            .unscaledSkin = box.unscaledSkin};
}

FocusRingLook focusRingLook(double scale)
{
    return {.outerColor = FocusRingOuterColor,
            .innerColor = FocusRingInnerColor,
            .lineWidth = std::max(1.0, std::round(FocusRingLineWidth * scale)),
            .corner = FocusRingCorner};
}
