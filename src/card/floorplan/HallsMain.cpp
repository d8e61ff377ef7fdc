/*
 * Lists the halls from the database and opens the floor plan of the one selected.
 */
#include "card/floorplan/HallsMain.h"

#include "card/floorplan/FloorSub.h"
#include "models/DBModel.h"

HallsMain::HallsMain(const DeckPage& page, Services& services, bool hasOverview)
    : BaseMainCard(page, services)
    , m_hasOverview(hasOverview)
{}

void HallsMain::updateData()
{
    model().getHallsQuery().then(this, [this](Rows halls) {
        // An empty answer stays empty, without a lone overview entry.
        if (m_hasOverview && !halls.isEmpty()) {
            // Has the two fields that hallSelected() reads, so it opens like a hall.
            halls.prepend(
                {{"display", AppConfig::facilityOverviewVerbage}, {"HallID", BoothMapView::Overview}});
        }
        m_halls.reload(std::move(halls));
    });
}

void HallsMain::hallSelected(int index)
{
    const Row& hall = m_halls.at(index);
    open(std::make_unique<FloorSub>(FloorTarget{hall.text("display"), hall.text("HallID")}, services()));
}
