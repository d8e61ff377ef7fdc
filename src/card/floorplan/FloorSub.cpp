/*
 * Takes a hall's plan through a chain of asynchronous steps: init() loads the hall, the map's
 * signal asks for its banners, their answer sets the zoom and asks for the booths, and the end of
 * the fade brings the call-out. Taps on booths, the banner and the search's results lead to child
 * cards. openChild() releases the map once such a card has arrived and runs init() again when it
 * has closed, so the plan is rebuilt from the start. The two Interest members tie database answers
 * to the map shown and to the search text.
 */
#include "card/floorplan/FloorSub.h"

#include "card/floorplan/BoothsSub.h"
#include "card/floorplan/DirectionsMultiSub.h"
#include "card/floorplan/DirectionsSingleSub.h"
#include "globals/AppState.h"
#include "models/DBModel.h"
#include "platform/Platform.h"
#include "renderer/RowConventions.h"

namespace {

using HallTexture = BoothMapView::HallTexture;
using Orientation = Stage::Orientation;

// Height over width: on a stage 640 wide the banner is 100 high.
constexpr qreal BannerAspect = 50.0 / 320;

/// The angle that keeps the plan upright on a device held that way.
int planAngle(Orientation held)
{
    switch (held) {
    case Orientation::RotatedRight:
        return -90;
    case Orientation::RotatedLeft:
        return 90;
    case Orientation::UpsideDown:
        return 180;
    default:
        return 0;
    }
}

} // namespace

// The base card reads the title before the target is moved into m_target. m_target must stay
// declared ahead of m_map, whose options call offersDirections() and so read it. Booths take taps
// only where no directions are offered.
FloorSub::FloorSub(FloorTarget target, Services& services)
    : BaseMainCard({.title = target.title, .bgColor = White}, services)
    , m_target(std::move(target))
    , m_map(services, {.coloursPlannerBooths = true, .boothsTakeTaps = !offersDirections()})
    , m_search(*this, "What exhibitor are you near?")
    , m_banner(services)
{
    connect(&m_map, &BoothMapView::hallRowArrived, this,
            [this] { this->services().track("Floor Plan View", m_target.hallID); });
    connect(&m_map, &BoothMapView::mapTSAdded, this, &FloorSub::mapTSAdded);
    connect(&m_map, &BoothMapView::mapFadeComplete, this, &FloorSub::onMapFadeComplete);
    connect(&m_map, &BoothMapView::boothTapped, this, &FloorSub::boothTapped);
    connect(&m_search, &SearchMode::textChanged, this, &FloorSub::searchOrigins);
}

void FloorSub::init()
{
    // Turns are counted from Default again: if the device is still held RotatedLeft, the next poll
    // asks for the full 90 degrees.
    m_lastDeviceOrient = Orientation::Default;
    setSideways(false);
    m_mapAnswers.renew();
    m_map.loadHall(m_target.hallID);
}

void FloorSub::leave()
{
    m_mapAnswers.drop();
    m_searchAnswer.drop();
    m_banner.clear();
    m_map.releaseMap(HallTexture::Drop);
}

void FloorSub::mapTSAdded()
{
    // Uses the interest that init() renewed, so this answer belongs to the load that led to it.
    model().getHallBanners(m_target.hallID).then(m_mapAnswers.current(), [this](const Rows& banners) {
        const bool hasBanner = m_banner.show(banners);
        // The zoom depends on the banner's height, 0 if there is none, so it waits for the answer,
        // and the booths are asked for after it.
        m_map.zoomFit(hasBanner ? BannerAspect * state().stageWidth : 0, callout());
        m_map.loadBooths();
    });
}

BoothCallout FloorSub::callout() const
{
    // A mark takes 250 ms to arrive, so the booth number, starting at 500, is in place at 750,
    // just when the line sets off.
    return {.booth = m_target.booth,
            .color = BoothColor::Highlight,
            .anchor = BoothCallout::Anchor::Top,
            .lowerText = m_target.booth,
            .upperText = m_target.exhName,
            .upperDelay = 400,
            .lowerDelay = 500,
            .lineDelay = 750};
}

void FloorSub::onMapFadeComplete()
{
    m_map.showBoothCallout(callout());
    m_map.settleToFit();
}

void FloorSub::boothTapped(const QString& booth)
{
    // A tap renews the interest, so the answer awaited is the latest tap's. bind_front keeps its
    // own copy of the booth, which outlives the signal's argument.
    model()
        .getExhInBooths(m_target.hallID, booth)
        .then(m_mapAnswers.renew(), std::bind_front(&FloorSub::showOccupants, this, booth));
}

void FloorSub::showOccupants(const QString& booth, const Rows& occupants)
{
    // A booth without occupants opens nothing.
    if (occupants.isEmpty())
        return;

    const Row& first = occupants.first();
    openChild(occupants.size() == 1 ? routes().exhibitorDetail(first.text("exhname"), first.text("ExhID"))
                                    : std::make_unique<BoothsSub>("Booth " + booth, occupants, services()),
              HallTexture::Drop);
    if (isCovered())
        m_map.clearBooths();
}

void FloorSub::bannerTouched()
{
    // Touches count only while no other card lies on top.
    if (!isTopCard())
        return;
    m_banner.logClick("BannerID", "Exhid");
    openChild(routes().exhibitorDetail(m_banner.row().text("ExhName"), m_banner.row().text("Exhid")),
              HallTexture::Keep);
}

void FloorSub::searchOrigins()
{
    if (m_search.text().isEmpty()) {
        // Dropped before the list is emptied, or an answer still on its way could fill it again.
        m_searchAnswer.drop();
        m_origins.reset();
        return;
    }
    model()
        .getExhByNameForDirections(m_search.namePattern())
        .then(m_searchAnswer.renew(), [this](Rows found) {
            // The icons are set before orNoResults(), so they go only to rows that the search
            // found.
            for (Row& exhibitor : found)
                exhibitor.set("iconTexture", FeaturedIcon);
            m_origins.replace(orNoResults("e_exhname", std::move(found)));
        });
}

void FloorSub::originSelected(int index)
{
    const Row& origin = m_origins.at(index);
    // The way leads from the selected exhibitor's booth to the target of this card.
    const Journey journey{.originHall = origin.text("b_hallid"),
                          .originBooth = origin.text("b_booth"),
                          .destinationHall = m_target.hallID,
                          .destinationHallName = m_target.title,
                          .destinationBooth = m_target.booth,
                          .destinationName = m_target.exhName};
    if (journey.originHall == journey.destinationHall)
        openChild(std::make_unique<DirectionsSingleSub>(journey, services()), HallTexture::Keep);
    else
        openChild(std::make_unique<DirectionsMultiSub>(journey, services()), HallTexture::Keep);
}

void FloorSub::openChild(std::unique_ptr<BaseMainCard> child, HallTexture texture)
{
    // Runs after openChild() may have returned, so texture is captured by value.
    const auto takeMapDown = [this, texture] {
        m_search.cancel();
        m_mapAnswers.drop();
        m_map.releaseMap(texture);
    };
    open(std::move(child), {.arrived = takeMapDown, .closed = [this] { init(); }});
}

void FloorSub::pollOrientation()
{
    const Stage& stage = services().platform.stage;
    const Orientation held = stage.deviceOrientation();
    // The last known orientation is kept, so the next known one is compared with that.
    if (held == Orientation::Unknown)
        return;

    const Orientation previous = std::exchange(m_lastDeviceOrient, held);
    if (held == previous || stage.orientation() != Orientation::Default)
        return;
    // Only the difference is turned: from RotatedLeft to UpsideDown is 180 - 90 = 90 degrees, from
    // RotatedLeft to RotatedRight -180.
    m_map.turnBy(planAngle(held) - planAngle(previous));
    // -90 % 180 is -90 in C++, so the test against 0 holds for both sideways positions.
    setSideways(planAngle(held) % 180 != 0);
}

void FloorSub::setSideways(bool isSideways)
{
    if (std::exchange(m_isSideways, isSideways) != isSideways)
        emit turned();
}
