/*
 * Picks the class of a main card from a table by the type and page ID of a deck row, and makes the
 * card. CardNavigator leaves out the rows that get none.
 */
#include "shell/DeckCards.h"

#include "card/base/BaseMainCard.h"
#include "card/content/DrillDownMenu.h"
#include "card/content/MessagesMain.h"
#include "card/content/TextMain.h"
#include "card/exhibitors/ExhibitorSearchLandingMain.h"
#include "card/floorplan/HallsMain.h"
#include "card/keyword/KeywordSearchMain.h"
#include "card/planner/VeltoMain.h"
#include "card/programme/ConferenceSearchLandingMain.h"

namespace {

// Gives the card constructors one common signature, so that the table can hold them as plain
// function pointers.
template <typename Card>
std::unique_ptr<BaseMainCard> make(const DeckPage& page, Services& services)
{
    return std::make_unique<Card>(page, services);
}

struct DeckCard
{
    QString type;
    /// Empty for any page of the type.
    QString pageID;
    std::unique_ptr<BaseMainCard> (*make)(const DeckPage&, Services&);
};

const QList<DeckCard> DeckCards{
    {"Landing", "VeltoLand", make<VeltoMain>},
    {"Landing", "FloorPlan", make<HallsMain>},
    {"Landing", "KeywordSearch", make<KeywordSearchMain>},
    {"Landing", "Messages", make<MessagesMain>},
    {"Drill", "", make<DrillDownMain>},
    {"Text", "", make<TextMain>},
    {"Landing", "ExhSearchLand", make<ExhibitorSearchLandingMain>},
    {"Landing", "SessSearchLand", make<ConferenceSearchLandingMain>},
};

} // namespace

std::unique_ptr<BaseMainCard> makeDeckCard(const QString& type, const DeckPage& page, Services& services)
{
    for (const DeckCard& card : DeckCards) {
        // Landing with FloorPlan gives a HallsMain, Drill with any ID a DrillDownMain, and Landing
        // with an unlisted ID null. The first match counts, so an entry without an ID belongs
        // after the specific ones of its type.
        if (card.type == type && (card.pageID.isEmpty() || card.pageID == page.pageID))
            return card.make(page, services);
    }
    return nullptr;
}
