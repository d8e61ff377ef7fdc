#include "shell/GuideRoutes.h"

#include "card/base/BaseMainCard.h"

GuideRoutes::GuideRoutes(Services& services)
    : m_services(services)
{}

Routes::Card GuideRoutes::exhibitorDetail(const QString&, const QString&, const std::optional<Appointment>&)
{
    return nullptr;
}

Routes::Card GuideRoutes::featuredExhibitors(const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::exhibitorsByLetter(const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::exhibitorsByCategory(const QString&, const QString&, const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::exhibitorsByPavilion(const QString&, const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::exhibitorListing(const QString&, ListingType, const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::floorPlan(const FloorTarget&)
{
    return nullptr;
}

Routes::Card GuideRoutes::sessionDetail(const QString&, const QString&)
{
    return nullptr;
}

Routes::Card GuideRoutes::sessionList(SessionFilter, const QString&, const QString&)
{
    return nullptr;
}
