/*
 * Runs the map through its intro for the directions cards: with the picture there, it fits the
 * plan and asks for the booths; after the fade it has the subclass put up its marks, starts the
 * settling and reports ready.
 */
#include "card/floorplan/DirectionsCard.h"

DirectionsCard::DirectionsCard(Journey journey, Services& services)
    : BaseMainCard({.title = "Directions", .bgColor = White}, services)
    , m_journey(std::move(journey))
    , m_map(services, {})
{
    connect(&m_map, &BoothMapView::mapTSAdded, this, &DirectionsCard::mapTSAdded);
    connect(&m_map, &BoothMapView::mapFadeComplete, this, &DirectionsCard::onMapFadeComplete);
    // A plan that fails never fades in, so its readiness has to be reported from here.
    connect(&m_map, &BoothMapView::phaseChanged, this, [this] {
        if (m_map.phase() == BoothMapView::Phase::Failed)
            setReady(true);
    });
}

QString DirectionsCard::headline() const
{
    return "Find " + m_journey.destinationName + " in Booth " + m_journey.destinationBooth + '.';
}

void DirectionsCard::setReady(bool isReady)
{
    m_isReady = isReady;
    emit progressed();
}

std::optional<QPointF> DirectionsCard::centreOf(const QString& booth) const
{
    const Booth* drawn = m_map.booth(booth);
    return drawn ? std::optional(drawn->centre()) : std::nullopt;
}

void DirectionsCard::dropMarker(Mark* marker, std::optional<QPointF> point, int delayMs)
{
    if (point)
        marker->show({.point = *point}, delayMs);
}

void DirectionsCard::mapTSAdded()
{
    // The fit comes first, since drawing the booths fits the plan again with the call-out given
    // here.
    m_map.zoomFit(0, callout());
    m_map.loadBooths();
}

void DirectionsCard::onMapFadeComplete()
{
    showMarks();
    m_map.settleToFit();
    setReady(true);
}
