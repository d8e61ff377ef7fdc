/*
 * Offers the model's initials in the picker once the card is set up, and lists the exhibitors
 * under the letter that is then chosen.
 */
#include "card/exhibitors/ExhibitorAllSub.h"

#include "card/exhibitors/Letters.h"
#include "models/DBModel.h"

ExhibitorAllSub::ExhibitorAllSub(const QString& title, Services& services)
    : ExhibitorPickerSub(title, {"Alpha", AppConfig::exhLetterPrompt}, {.recentSearch = "ExhName"}, services)
{}

void ExhibitorAllSub::initComplete()
{
    model().getExhAlphaList().then(
        this, [this](const Rows& initials) { picker()->offer(letterChoices(initials)); });
}

void ExhibitorAllSub::choiceSelected(const Row& letter)
{
    // Captured by value below, so that the query doesn't depend on the row after this call.
    const QString alpha = letter.text("Alpha");
    exhibitors()->list([this, alpha] { return model().getExhByAlpha(alpha); });
    services().track("Exhibitor Alpha Selected", alpha);
}
