#pragma once

#include "card/floorplan/FloorSub.h"
#include "support/TestGuide.h"

/// The guide, with ways to open a plan and to look at the one on top.
struct PlanTest : GuideTest
{
    static inline const FloorTarget GardenHall{"Garden Hall (B)", "B"};

    /// Opens a floor-plan card and waits for its intro to end.
    void openPlan(const FloorTarget& target = GardenHall);
    void waitForPlan();

    BoothMapView& map() const;
    /// Where a booth's centre is on the screen.
    QPointF placeOf(const QString& booth) const;
    /// Spreads two fingers over a booth, and brings it to the middle of the screen.
    void zoomInOn(const QString& booth, qreal factor);
    /// The hue in which a booth is drawn on the screen, beside its label: "grey", "green" or "red".
    QString hueOf(const QString& booth);
    bool holdsTexture(const QString& hallID) const;
};
