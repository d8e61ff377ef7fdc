/*
 * Shows both booths of the journey on one plan, each with a tint and a marker, and a route between
 * them after the markers.
 */
#include "card/floorplan/DirectionsSingleSub.h"

DirectionsSingleSub::DirectionsSingleSub(const Journey& journey, Services& services)
    : DirectionsCard(journey, services)
{
    connect(map(), &BoothMapView::hallRowArrived, this,
            [&services, hallID = journey.destinationHall] { services.track("Get Directions", hallID); });
}

void DirectionsSingleSub::init()
{
    map()->loadHall(journey().destinationHall);
}

void DirectionsSingleSub::leave()
{
    map()->releaseMap(BoothMapView::HallTexture::Drop);
}

void DirectionsSingleSub::showMarks()
{
    // The origin is tinted last, so a journey that starts and ends at one booth shows the origin's
    // colour.
    map()->tintBooth(journey().destinationBooth, BoothColor::Highlight);
    map()->tintBooth(journey().originBooth, BoothColor::Origin);

    PlanMarks& marks = *map()->marks();
    const auto origin = centreOf(journey().originBooth);
    const auto destination = centreOf(journey().destinationBooth);
    dropMarker(marks.startMarker(), origin, 500);
    dropMarker(marks.endMarker(), destination, 750);
    // A marker can stand alone, but a route needs both ends on the plan.
    if (origin && destination)
        marks.showRoute(*origin, *destination, 1000);
}
