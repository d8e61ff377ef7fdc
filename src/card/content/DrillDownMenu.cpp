/*
 * Reads the rows of one menu page, hands them to the list model behind the QML view and opens the
 * entry that is tapped. Both kinds of menu read in updateData() and meet in showEntries(), which
 * also tracks the view; a tap travels by row index to openMenuEntry().
 */
#include "card/content/DrillDownMenu.h"

#include "card/common/PictureLoads.h"
#include "card/content/MenuEntries.h"
#include "models/DBModel.h"

#include <algorithm>

void DrillDownMenu::entrySelected(int index)
{
    if (isTopCard())
        openMenuEntry(*this, m_entries.at(index));
}

void DrillDownMenu::showEntries(const QString& pageID, const Rows& entries)
{
    const bool hasPictures =
        std::ranges::any_of(entries, [](const Row& row) { return row.isFilled("Image"); });
    // Set before the reload, so the flag already fits the new rows when they arrive.
    if (std::exchange(m_hasPictures, hasPictures) != hasPictures)
        emit hasPicturesChanged();
    m_entries.reload(entries);
    services().track("Drill Card View", pageID);
}

DrillDownMain::DrillDownMain(const DeckPage& page, Services& services)
    : DrillDownMenu(page, services)
{}

void DrillDownMain::updateData()
{
    model().getDrillItems(myPageID).then(this,
                                         [this](const Rows& entries) { showEntries(myPageID, entries); });
}

DrillDownSub::DrillDownSub(const QString& title, QString pageID, Services& services)
    : DrillDownMenu(Frame{.title = title}, services)
    , m_pageID(std::move(pageID))
{}

void DrillDownSub::updateData()
{
    model().getSubDrillItems(m_pageID).then(this, [this](const Rows& entries) {
        loadMissingPictures(services(), GlobalAssetManager::Group::Drill, entries);
        showEntries(m_pageID, entries);
    });
}
