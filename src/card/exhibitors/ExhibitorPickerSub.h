#pragma once

#include "card/common/Picker.h"
#include "card/exhibitors/ExhibitorListSub.h"

/// The base of the list cards whose exhibitors are those of a picker's choice.
class ExhibitorPickerSub : public ExhibitorListSub
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(Picker* picker READ picker CONSTANT)

public:
    Picker* picker() { return &m_picker; }

protected:
    ExhibitorPickerSub(const QString& title, PickerOptions options, const ExhibitorListRules& rules,
                       Services& services);

    /// The list of the earlier choice has gone by now.
    virtual void choiceSelected(const Row& choice) = 0;

private:
    Picker m_picker;
};
