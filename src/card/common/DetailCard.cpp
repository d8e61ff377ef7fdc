/*
 * Holds the phase that a record card reports to QML, which starts as Reading and moves through
 * setPhase, and opens floor plans for such cards.
 */
#include "card/common/DetailCard.h"

#include "card/base/Routes.h"
#include "models/DBModel.h"

DetailCard::DetailCard(const QString& title, Services& services)
    : BaseMainCard({.title = title, .bgColor = White}, services)
{}

void DetailCard::setPhase(Phase phase)
{
    m_phase = phase;
    emit phaseChanged();
}

void DetailCard::openFloorPlan(const QString& hallID, const QString& booth, const QString& exhName,
                               Opening opening)
{
    // The plan opens only when the hall has been read. The strings are captured by copy, since the
    // caller's references may be gone by then.
    model().getHallName(hallID).then(this, [=, this](const Rows& halls) {
        open(routes().floorPlan({.title = halls.value(0).text("display"),
                                 .hallID = hallID,
                                 .booth = booth,
                                 .mode = FloorTarget::Mode::Navigation,
                                 .exhName = exhName}),
             opening);
    });
}
