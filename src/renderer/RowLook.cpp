#include "renderer/RowLook.h"

#include "pictures/MyAssetManager.h"
#include "renderer/RowConventions.h"

namespace {

constexpr QRgb GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;

/// A label without an icon is moved in and one with an icon is drawn closer to it, so that the two line up.
constexpr int PlainLabelOffset = 30;
constexpr int FeaturedLabelOffset = -7;

RowLook ordinaryRow(RowState state)
{
    return {.skin = state.isLit() ? "list-item-down-skin" : "list-item-up-skin"};
}

RowLook defaultRow(RowState state)
{
    RowLook look = ordinaryRow(state);
    look.format = "largeLightTextFormat";
    return look;
}

RowLook asExhibitor(RowLook look, const Row& row)
{
    look.icon = isFeatured(row) ? row.text("iconTexture") : QString();
    look.labelOffset = isFeatured(row) ? FeaturedLabelOffset : PlainLabelOffset;
    return look;
}

RowLook searchRow(const Row& row, RowState state, bool isHeader)
{
    RowLook look = isHeader && !isFeatured(row)
                       ? RowLook{.skin = "list-item-alt-skin", .format = "listHeaderTextFormat"}
                       : asExhibitor(ordinaryRow(state), row);
    look.secondLineFormat = "listAccessoryTextFormat";
    return look;
}

bool isExhibitorHeader(const Row& row)
{
    return isHeaderRow(row, "e_exhname") || isHeaderRow(row, "ExhName");
}

RowLook boothRow(const Row& row, RowState state)
{
    RowLook look = searchRow(row, state, isExhibitorHeader(row) || isHeaderRow(row, "b_Booth"));
    look.wraps = false;
    return look;
}

/// A calendar entry, a session or a message, as against an exhibitor.
bool isDated(const Row& row)
{
    return row.isFilled("eventid") || row.isFilled("sessionDateStr") || row.isFilled("messageDateStr");
}

RowLook sessionRow(const Row& row, RowState state)
{
    RowLook look = ordinaryRow(state);
    if (!isDated(row) && row.flag("HasVisited"))
        look.skin = state.isLit() ? "list-item-visited-down-skin" : "list-item-visited-up-skin";
    look.secondLineFormat = "listAccessoryTextFormat";
    look.html = true;
    return look;
}

RowLook plannerRow(const Row& row, RowState state)
{
    return isDated(row) ? sessionRow(row, state) : asExhibitor(sessionRow(row, state), row);
}

RowLook drillRow(const Row& row, RowState state)
{
    RowLook look{.topPadding = 20, .bottomPadding = 10, .horizontalAlignment = Qt::AlignRight};
    if (const QString image = row.text("Image"); image.isEmpty()) {
        look.skin = ordinaryRow(state).skin;
        if (row.isFilled("stateColor"))
            look.minHeight = 200;
    } else {
        const QString size = row.text("ImageSize");
        look.picture = image.contains('.') ? textureName(image) : QString();
        look.placeholder = size == "1080x512"   ? "list-holder-512"
                           : size == "1080x256" ? "list-holder-256"
                                                : "";
        look.alignBottom = true;
    }
    return look;
}

RowLook pickerRow(const Row& row, RowState state)
{
    return {.skin = state.down && !state.selected ? "list-item-down-skin" : "list-item-up-skin",
            .icon = row.text("thumbnail"),
            .mark = "check-selected-down-icon",
            .minHeight = 120,
            .leftPadding = 32};
}

RowLook groupEdgeRow(bool isHeader, bool isInset)
{
    const int sidePadding = isInset ? 32 : 16;
    return {.color = isInset ? Qt::transparent : QColor(GROUPED_LIST_HEADER_BACKGROUND_COLOR),
            .format = isHeader ? "smallUILightTextFormat" : "smallLightTextFormat",
            .minHeight = isInset ? 66 : 44,
            .leftPadding = sidePadding,
            .topPadding = 4,
            .rightPadding = sidePadding,
            .bottomPadding = 4,
            .horizontalAlignment = isHeader ? Qt::AlignLeft : Qt::AlignHCenter};
}

RowLook groupedRow(const Row& row, RowState state, bool isInset)
{
    const GroupPlace place = groupPlaceOf(row);
    if (place == GroupPlace::Header || place == GroupPlace::Footer)
        return groupEdgeRow(place == GroupPlace::Header, isInset);

    RowLook look = defaultRow(state);
    if (!isInset)
        return look;

    if (place != GroupPlace::Middle) {
        const char* shape = place == GroupPlace::First  ? "first"
                            : place == GroupPlace::Last ? "last"
                                                        : "single";
        look.skin = QString("list-inset-item-%1-%2-skin").arg(shape, state.isLit() ? "selected" : "up");
    }
    if (state.isLit())
        look.format = "largeDarkTextFormat";
    look.leftPadding = 32;
    return look;
}

} // namespace

RowLook rowLook(const Row& row, RowKind::Kind kind, RowState state)
{
    switch (kind) {
    case RowKind::DefaultListItemRenderer:
        break;
    case RowKind::SearchListItemRenderer:
        return searchRow(row, state, isExhibitorHeader(row));
    case RowKind::VeltoExhibitorListItemRenderer:
        return plannerRow(row, state);
    case RowKind::AccessoryButtonListItemRenderer:
        return sessionRow(row, state);
    case RowKind::DrillDownListItemRenderer:
        return drillRow(row, state);
    case RowKind::NewDrillDownListItemRenderer:
        return ordinaryRow(state);
    case RowKind::AccessoryListItemRenderer:
        return boothRow(row, state);
    case RowKind::SideMenuListItemRenderer:
        return {.skin = state.isLit() ? "list-item-sidemenu-down-skin" : "list-item-sidemenu-up-skin"};
    case RowKind::PickerListItemRenderer:
        return pickerRow(row, state);
    case RowKind::GroupedListItemRenderer:
    case RowKind::InsetGroupedListItemRenderer:
        return groupedRow(row, state, kind == RowKind::InsetGroupedListItemRenderer);
    }
    return defaultRow(state);
}
