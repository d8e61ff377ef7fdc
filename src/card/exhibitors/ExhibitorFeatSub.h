#pragma once

#include "card/exhibitors/ExhibitorListSub.h"

/// The card that lists the featured exhibitors.
class ExhibitorFeatSub : public ExhibitorListSub
{
public:
    ExhibitorFeatSub(const QString& title, Services& services);

    void updateData() override;
};
