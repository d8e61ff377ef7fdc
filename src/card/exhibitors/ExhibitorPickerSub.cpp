/*
 * Passes each choice of the picker on to the derived card.
 */
#include "card/exhibitors/ExhibitorPickerSub.h"

ExhibitorPickerSub::ExhibitorPickerSub(const QString& title, PickerOptions options,
                                       const ExhibitorListRules& rules, Services& services)
    : ExhibitorListSub(title, rules, services)
    , m_picker(std::move(options))
{
    connect(&m_picker, &Picker::chosen, this, [this](const Row& choice) {
        // Clearing comes first, because choiceSelected() may already start the new list.
        exhibitors()->clear();
        choiceSelected(choice);
    });
}
