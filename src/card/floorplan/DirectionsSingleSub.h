#pragma once

#include "card/floorplan/DirectionsCard.h"

/// The way from one booth to another in the same hall.
class DirectionsSingleSub : public DirectionsCard
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the floor-plan card")

public:
    DirectionsSingleSub(const Journey& journey, Services& services);

    void init() override;
    void leave() override;

private:
    void showMarks() override;
};
