#pragma once

#include "card/exhibitors/ExhibitorPickerSub.h"

/// The card that lists exhibitors by pavilion.
class ExhibitorPavSub : public ExhibitorPickerSub
{
public:
    /// \a pavilion names the one to choose at once.
    ExhibitorPavSub(const QString& title, Services& services, const QString& pavilion = {});

    void updateData() override;

private:
    void choiceSelected(const Row& pavilion) override;
};
