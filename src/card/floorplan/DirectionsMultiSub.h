#pragma once

#include "card/floorplan/DirectionsCard.h"

/// The way to a booth in another hall, in three steps: out of this hall, across the grounds, into that one.
class DirectionsMultiSub : public DirectionsCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the floor-plan card")
    Q_PROPERTY(int step READ step NOTIFY progressed)
    /// From the moment that the first step is ready.
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY progressed)

public:
    DirectionsMultiSub(const Journey& journey, Services& services);

    int step() const { return m_step; }
    bool showsTabs() const { return isReady() || m_hasChangedStep; }
    QString headline() const override;

    void init() override;
    void leave() override;
    Q_INVOKABLE void stepSelected(int index);

private:
    enum Step { LeaveHall, CrossGrounds, FindBooth };

    void destinationHallArrived(const Rows& hall);
    void showStep();
    std::optional<BoothCallout> callout() const override;
    void showMarks() override;

    Interest m_hallRows;
    QString m_originHallName;
    qreal m_originScale = 1;
    qreal m_destinationScale = 1;
    Step m_step = LeaveHall;
    bool m_hasChangedStep = false;
};
