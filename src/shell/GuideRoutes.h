/*
 * Declares the factory through which callers get cards without knowing their classes. They own the
 * cards they get, while a change of deck page goes out as a signal.
 */
#pragma once

#include "card/base/Routes.h"

#include <QObject>

struct Services;

/// The one place that knows the cards of every subject.
class GuideRoutes : public QObject, public Routes
{
    Q_OBJECT

public:
    explicit GuideRoutes(Services& services);

    Card exhibitorDetail(const QString& exhName, const QString& exhID,
                         const std::optional<Appointment>& appointment) override;
    Card featuredExhibitors(const QString& title) override;
    Card exhibitorsByLetter(const QString& title) override;
    Card exhibitorsByCategory(const QString& title, const QString& category,
                              const QString& subCategory) override;
    Card exhibitorsByPavilion(const QString& title, const QString& pavilion) override;
    Card exhibitorListing(const QString& id, ListingType type, const QString& title) override;
    Card floorPlan(const FloorTarget& target) override;
    Card sessionDetail(const QString& title, const QString& scheduleID) override;
    Card sessionList(SessionFilter filter, const QString& title, const QString& choice) override;
    // A signal, since the deck is made later than the routes: Main connects it to
    // CardNavigator::changeCard once the home screen exists.
    void changeCard(const QString& pageID) override { emit changeCardRequested(pageID); }

signals:
    void changeCardRequested(const QString& pageID);

private:
    Services& m_services;
};
