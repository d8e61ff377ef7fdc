#pragma once

#include "card/base/BaseMainCard.h"
#include "card/floorplan/BoothMapView.h"

/// From the booth where the visitor stands to the one that they look for. Booths are named by their keys.
struct Journey
{
    QString originHall;
    QString originBooth;
    QString destinationHall;
    QString destinationHallName;
    QString destinationBooth;
    QString destinationName;
};

/// What the two directions cards share: a plan with markers, under a headline.
class DirectionsCard : public BaseMainCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the floor-plan card")
    Q_PROPERTY(BoothMapView* map READ map CONSTANT)
    Q_PROPERTY(QString headline READ headline NOTIFY progressed)
    /// The plan has faded in, or has failed to load.
    Q_PROPERTY(bool isReady READ isReady NOTIFY progressed)

public:
    BoothMapView* map() { return &m_map; }
    virtual QString headline() const;
    bool isReady() const { return m_isReady; }

signals:
    void progressed();

protected:
    DirectionsCard(Journey journey, Services& services);

    const Journey& journey() const { return m_journey; }
    void setReady(bool isReady);

    /// The call-out of the plan now shown, if it has one.
    virtual std::optional<BoothCallout> callout() const { return {}; }
    /// The plan has faded in.
    virtual void showMarks() = 0;

    /// None for a booth that is not on the plan.
    std::optional<QPointF> centreOf(const QString& booth) const;
    static void dropMarker(Mark* marker, std::optional<QPointF> point, int delayMs);

private:
    void mapTSAdded();
    void onMapFadeComplete();

    const Journey m_journey;
    BoothMapView m_map;
    bool m_isReady = false;
};
