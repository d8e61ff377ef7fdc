/*
 * Offers the pavilions with each updateData() and lists the exhibitors of the chosen one. A
 * pavilion given to the constructor goes into the picker's options.
 */
#include "card/exhibitors/ExhibitorPavSub.h"

#include "models/DBModel.h"

ExhibitorPavSub::ExhibitorPavSub(const QString& title, Services& services, const QString& pavilion)
    : ExhibitorPickerSub(title, {"Display", AppConfig::exhPavPrompt, pavilion}, {.recentSearch = "ExhName"},
                         services)
{}

void ExhibitorPavSub::updateData()
{
    model().getPavs().then(this, std::bind_front(&Picker::offer, picker()));
}

void ExhibitorPavSub::choiceSelected(const Row& pavilion)
{
    const QString pavID = pavilion.text("PavID");
    // The ID is copied into the query, which may run again later.
    exhibitors()->list([this, pavID] { return model().getExhByPav(pavID); });
    services().track("Exhibitor Pavilion Selected", pavID);
}
