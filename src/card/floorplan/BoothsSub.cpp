/*
 * Keeps the occupants in a list model and opens the exhibitor detail for the row picked by its
 * index.
 */
#include "card/floorplan/BoothsSub.h"

#include "card/base/Routes.h"

BoothsSub::BoothsSub(const QString& title, Rows occupants, Services& services)
    : BaseMainCard(Frame{.title = title}, services)
    , m_occupants(std::move(occupants))
{}

void BoothsSub::occupantSelected(int index)
{
    const Row& occupant = m_occupants.at(index);
    open(routes().exhibitorDetail(occupant.text("exhname"), occupant.text("ExhID")));
}
