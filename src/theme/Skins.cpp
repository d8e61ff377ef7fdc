/*
 * Tells how each texture of the theme stretches, and whether it is there. One table groups the
 * texture names by the grid they share; find() looks a name up in it and turns the grid into fixed
 * edges, using the real size of the picture. missing() runs through the same table, so it doubles
 * as the list of textures the theme expects. fittingScale() then limits how large those edges are
 * drawn.
 */
#include "theme/Skins.h"

#include "pictures/AssetImageProvider.h"
#include "pictures/MyAssetManager.h"

#include <algorithm>

namespace {

/// The part of a texture that stretches.
struct Grid
{
    // In texture pixels from the top left corner. What lies outside this rectangle becomes the
    // fixed edges.
    int x;
    int y;
    int width;
    int height;
};

/// Reaches beyond the far edge of any texture.
constexpr int Whole = 1 << 16;

// Leaves no fixed edge: the left and top are 0, and find() raises the negative rest on the right
// and bottom to 0.
constexpr Grid PLAIN{0, 0, Whole, Whole};
constexpr Grid DEFAULT_SCALE9_GRID{10, 10, 12, 12};
// On a texture of 60 by 60, this keeps 5 pixels on each side: 60 - 5 - 50 = 5.
constexpr Grid BUTTON_SCALE9_GRID{5, 5, 50, 50};
constexpr Grid BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
constexpr Grid ITEM_RENDERER_SCALE9_GRID{13, 0, 2, 82};
constexpr Grid INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
constexpr Grid INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
constexpr Grid INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
constexpr Grid TAB_SCALE9_GRID{40, 30, 8, 58};
// Stretches in the middle across and over the full height. On a texture 36 wide, the left edge
// keeps 24 pixels and the right one 6; the forward grid below gives 6 and 24.
constexpr Grid BACK_BUTTON_SCALE3_GRID{24, 0, 6, Whole};
constexpr Grid FORWARD_BUTTON_SCALE3_GRID{6, 0, 6, Whole};
constexpr Grid HORIZONTAL_THUMB_SCALE3_GRID{5, 0, 14, Whole};
constexpr Grid VERTICAL_THUMB_SCALE3_GRID{0, 5, Whole, 14};

struct SkinSet
{
    Grid grid;
    QStringList textures;
};

// Returns one list for the whole run, by reference. gridOf() relies on that, as it compares
// iterators from two calls.
const QList<SkinSet>& skinSets()
{
    // A name belongs in one set, since gridOf() takes the first that holds it. The sets under
    // PLAIN do not change how their textures stretch, which would be the same without them; they
    // are here so that missing() checks them.
    static const QList<SkinSet> sets{
        {DEFAULT_SCALE9_GRID,
         {"background-skin", "background-disabled-skin", "background-focused-skin", "background-popup-skin",
          "search-input"}},
        {BUTTON_SCALE9_GRID,
         {"button-up-skin", "button-down-skin", "button-disabled-skin", "button-accordion-up-skin",
          "button-accordion-down-skin", "button-call-to-action-up-skin", "button-call-to-action-down-skin",
          "button-danger-up-skin", "button-danger-down-skin", "button-quiet-up-skin",
          "button-quiet-down-skin"}},
        {BUTTON_SELECTED_SCALE9_GRID, {"button-selected-up-skin", "button-selected-disabled-skin"}},
        {BACK_BUTTON_SCALE3_GRID,
         {"button-back-up-skin", "button-back-down-skin", "button-back-disabled-skin"}},
        {FORWARD_BUTTON_SCALE3_GRID,
         {"button-forward-up-skin", "button-forward-down-skin", "button-forward-disabled-skin"}},
        {TAB_SCALE9_GRID, {"tab-unselected-skin", "tab-selected-skin"}},
        {HORIZONTAL_THUMB_SCALE3_GRID, {"horizontal-scroll-bar-thumb-skin"}},
        {VERTICAL_THUMB_SCALE3_GRID, {"vertical-scroll-bar-thumb-skin"}},
        {ITEM_RENDERER_SCALE9_GRID,
         {"list-item-up-skin", "list-item-down-skin", "list-item-alt-skin", "list-item-visited-up-skin",
          "list-item-visited-down-skin", "list-item-sidemenu-up-skin", "list-item-sidemenu-down-skin"}},
        {INSET_ITEM_RENDERER_FIRST_SCALE9_GRID,
         {"list-inset-item-first-up-skin", "list-inset-item-first-selected-skin"}},
        {INSET_ITEM_RENDERER_LAST_SCALE9_GRID,
         {"list-inset-item-last-up-skin", "list-inset-item-last-selected-skin"}},
        {INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID,
         {"list-inset-item-single-up-skin", "list-inset-item-single-selected-skin"}},
        {PLAIN,
         {"background-down-skin", "header-background-skin", "btn-backToSessions-default",
          "btn-backToSessions-pressed", "btn-orange-up", "btn-orange-down", "overlay-video-play"}},
        {PLAIN,
         {"callout-arrow-top-skin", "callout-arrow-right-skin", "callout-arrow-bottom-skin",
          "callout-arrow-left-skin", "page-indicator-normal-skin", "page-indicator-selected-skin"}},
        {PLAIN,
         {"check-selected-up-icon", "check-selected-down-icon", "check-selected-disabled-icon",
          "radio-selected-up-icon", "radio-selected-down-icon", "radio-selected-disabled-icon"}},
        {PLAIN,
         {"ico-chevron-expanded", "ico-clear", "ico-close", "ico-close-up", "ico-close-down",
          "ico-favorite-default-up", "ico-favorite-default-down", "ico-favorite-saved-up",
          "ico-favorite-saved-down", "ico-menu-up", "ico-menu-down", "ico-search", "ico-settings-up",
          "ico-settings-down"}},
    };
    return sets;
}

// A name that no set holds stretches as a whole, so find() still serves textures outside the
// table.
Grid gridOf(const QString& name)
{
    const auto set = std::ranges::find_if(
        skinSets(), [&name](const SkinSet& each) { return each.textures.contains(name); });
    return set == skinSets().end() ? PLAIN : set->grid;
}

} // namespace

// Lowers the wanted scale until opposite edges fit side by side. With top and bottom edges of 5
// each and a height of 8, a wanted scale of 1 becomes 8 / 10 = 0.8, while 0.5 stays.
double SkinTexture::fittingScale(double wanted, double width, double height) const
{
    const auto limit = [wanted](double room, int fixed) {
        // Without room or without fixed edges this direction sets no limit, which also avoids a
        // division by zero and a scale of 0.
        return room > 0 && fixed > 0 ? room / fixed : wanted;
    };
    return std::min({wanted, limit(width, left() + right()), limit(height, top() + bottom())});
}

Skins::Skins(const MyAssetManager& assets, QObject* parent)
    : QObject(parent)
    , m_assets(assets)
{}

SkinTexture Skins::find(const QString& name) const
{
    // A picture with no width or no height counts as not found and gives a default SkinTexture.
    const QSize size = m_assets.find(name).size();
    if (size.isEmpty())
        return {};

    const Grid grid = gridOf(name);
    // Edges go in as left, top, right, bottom. The bound of 0 also covers a texture smaller than
    // its grid expects.
    return {.source = AssetImageProvider::addressOf(name),
            .size = size,
            .edges = {grid.x, grid.y, std::max(size.width() - grid.x - grid.width, 0),
                      std::max(size.height() - grid.y - grid.height, 0)}};
}

// Looks up each listed texture on every call and keeps the names that are not loaded, in the order
// of the table.
QStringList Skins::missing() const
{
    QStringList names;
    for (const SkinSet& set : skinSets())
        names += set.textures;
    names.removeIf([this](const QString& name) { return find(name).loaded(); });
    return names;
}
