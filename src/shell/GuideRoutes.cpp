/*
 * Makes the cards that callers ask for by subject, so that those need not include the card
 * classes. A method that returns a card builds a new one with the shared services and hands its
 * ownership to the caller, which opens it, as CardNavigator does with the exhibitor of a touched
 * banner.
 */
#include "shell/GuideRoutes.h"

#include "card/base/BaseMainCard.h"
#include "card/exhibitors/ExhibitorAllSub.h"
#include "card/exhibitors/ExhibitorCatSub.h"
#include "card/exhibitors/ExhibitorDetailSub.h"
#include "card/exhibitors/ExhibitorFeatSub.h"
#include "card/exhibitors/ExhibitorListingSub.h"
#include "card/exhibitors/ExhibitorPavSub.h"
#include "card/floorplan/FloorSub.h"
#include "card/programme/ConfDetailSub.h"
#include "card/programme/ConfListSubs.h"

// Just binds the reference: Main::Running makes the routes while the stack in these services is
// not yet constructed, so nothing of them may be used here.
GuideRoutes::GuideRoutes(Services& services)
    : m_services(services)
{}

// The appointment is passed on as it is, an empty optional included.
Routes::Card GuideRoutes::exhibitorDetail(const QString& exhName, const QString& exhID,
                                          const std::optional<Appointment>& appointment)
{
    return std::make_unique<ExhibitorDetailSub>(exhName, exhID, appointment, m_services);
}

Routes::Card GuideRoutes::featuredExhibitors(const QString& title)
{
    return std::make_unique<ExhibitorFeatSub>(title, m_services);
}

Routes::Card GuideRoutes::exhibitorsByLetter(const QString& title)
{
    return std::make_unique<ExhibitorAllSub>(title, m_services);
}

Routes::Card GuideRoutes::exhibitorsByCategory(const QString& title, const QString& category,
                                               const QString& subCategory)
{
    return std::make_unique<ExhibitorCatSub>(title, m_services, category, subCategory);
}

Routes::Card GuideRoutes::exhibitorsByPavilion(const QString& title, const QString& pavilion)
{
    return std::make_unique<ExhibitorPavSub>(title, m_services, pavilion);
}

Routes::Card GuideRoutes::exhibitorListing(const QString& id, ListingType type, const QString& title)
{
    return std::make_unique<ExhibitorListingSub>(id, type, m_services, title);
}

Routes::Card GuideRoutes::floorPlan(const FloorTarget& target)
{
    return std::make_unique<FloorSub>(target, m_services);
}

Routes::Card GuideRoutes::sessionDetail(const QString& title, const QString& scheduleID)
{
    return std::make_unique<ConfDetailSub>(title, scheduleID, m_services);
}

// No class is named here: makeConfListSub gets the filter and makes the card.
Routes::Card GuideRoutes::sessionList(SessionFilter filter, const QString& title, const QString& choice)
{
    return makeConfListSub(filter, title, m_services, choice);
}
