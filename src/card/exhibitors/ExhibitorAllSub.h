#pragma once

#include "card/exhibitors/ExhibitorPickerSub.h"

/// The card that lists exhibitors by their first letter.
class ExhibitorAllSub : public ExhibitorPickerSub
{
public:
    ExhibitorAllSub(const QString& title, Services& services);

    void initComplete() override;

private:
    void choiceSelected(const Row& letter) override;
};
