/*
 * Leads through three plans in one map view. init() asks for the row of the origin hall and then
 * of the destination hall, keeps their scales and has all the pictures loaded; from then on
 * showStep() shows the plan that belongs to m_step. The base card calls back callout() and
 * showMarks() while that plan comes up, and both choose by m_step again.
 */
#include "card/floorplan/DirectionsMultiSub.h"

#include "models/DBModel.h"
#include "pictures/MyAssetManager.h"

namespace {

/// In pixels of the facility overview.
const QHash<QString, QPointF> hallEntrancePoints{{"B", {446, 183}}, {"C", {238, 160}}};

// A hall without an entry yields no point, and dropMarker() then puts up no marker.
std::optional<QPointF> entranceOf(const QString& hallID)
{
    return hallEntrancePoints.contains(hallID) ? std::optional(hallEntrancePoints[hallID]) : std::nullopt;
}

} // namespace

DirectionsMultiSub::DirectionsMultiSub(const Journey& journey, Services& services)
    : DirectionsCard(journey, services)
{}

QString DirectionsMultiSub::headline() const
{
    if (m_step == LeaveHall)
        return "Leave " + m_originHallName + '.';
    return m_step == CrossGrounds ? "Go to " + journey().destinationHallName + '.'
                                  : DirectionsCard::headline();
}

void DirectionsMultiSub::init()
{
    // Besides putting up the indicator, this renews the interest that loadPictures() checks before
    // it runs showStep().
    map()->showLoading();
    model().getHallName(journey().originHall).then(m_hallRows.renew(), [this](const Rows& hall) {
        m_originHallName = hall.isEmpty() ? "this hall" : hall.first().text("display");
        m_originScale = hallScaleOf(hall);
        // The second request joins the interest of the first instead of renewing it, so one drop()
        // in leave() ends both.
        model()
            .getDestHallName(journey().destinationHall)
            .then(m_hallRows.current(), std::bind_front(&DirectionsMultiSub::destinationHallArrived, this));
    });
}

void DirectionsMultiSub::leave()
{
    m_hallRows.drop();
    map()->releaseMap(BoothMapView::HallTexture::Keep);
    // The destination hall stays loaded, since the floor-plan card below goes on to show it.
    for (const QString& hallID : {journey().originHall, BoothMapView::Overview}) {
        // On the way from B to C, the pictures of B and of the overview go and that of C stays.
        if (hallID != journey().destinationHall)
            services().assets.removeTexture(hallTextureName(hallID));
    }
}

void DirectionsMultiSub::stepSelected(int index)
{
    // Taps on a step are ignored while a plan is loading. A plan that failed counts as ready, so
    // the other steps can still be reached.
    if (!isReady())
        return;
    m_step = Step(index);
    // Keeps showsTabs() true while the next plan loads and isReady() is false.
    m_hasChangedStep = true;
    showStep();
}

void DirectionsMultiSub::destinationHallArrived(const Rows& hall)
{
    m_destinationScale = hallScaleOf(hall);
    services().track("Multi-Step Directions", journey().originHall + " to " + journey().destinationHall);
    // With the pictures fetched up front, the later steps find them in the asset manager and have
    // nothing to queue.
    map()->loadPictures({BoothMapView::Overview, journey().originHall, journey().destinationHall},
                        [this] { showStep(); });
}

void DirectionsMultiSub::showStep()
{
    setReady(false);
    switch (m_step) {
    case LeaveHall:
        return map()->showHall(journey().originHall, m_originScale);
    case CrossGrounds:
        return map()->showHall(BoothMapView::Overview, 1);
    case FindBooth:
        return map()->showHall(journey().destinationHall, m_destinationScale);
    }
}

std::optional<BoothCallout> DirectionsMultiSub::callout() const
{
    switch (m_step) {
    case LeaveHall:
        return BoothCallout{.booth = journey().originBooth,
                            .color = BoothColor::Origin,
                            .anchor = BoothCallout::Anchor::Centre,
                            .lowerText = "You Are Here.",
                            .lowerStyle = "floorLineExhName",
                            .lowerDelay = 750,
                            .lineDelay = 1000};
    case CrossGrounds:
        return std::nullopt;
    case FindBooth:
        return BoothCallout{.booth = journey().destinationBooth,
                            .color = BoothColor::Highlight,
                            .anchor = BoothCallout::Anchor::Centre,
                            .lowerText = journey().destinationBooth,
                            .upperText = journey().destinationName,
                            .upperDelay = 750,
                            .lowerDelay = 1000,
                            .lineDelay = 1250};
    }
    return std::nullopt;
}

void DirectionsMultiSub::showMarks()
{
    // The marker below drops after 500 at the booth, ahead of the call-out's own delays, which
    // begin at 750.
    if (const auto boothCallout = callout())
        map()->showBoothCallout(*boothCallout);

    PlanMarks& marks = *map()->marks();
    switch (m_step) {
    case LeaveHall:
        dropMarker(marks.startMarker(), centreOf(journey().originBooth), 500);
        break;
    case CrossGrounds:
        // The overview has no booths to take a centre from, so its markers stand on the fixed
        // entrance points.
        dropMarker(marks.startMarker(), entranceOf(journey().originHall), 500);
        dropMarker(marks.endMarker(), entranceOf(journey().destinationHall), 750);
        break;
    case FindBooth:
        dropMarker(marks.endMarker(), centreOf(journey().destinationBooth), 500);
        break;
    }
}
