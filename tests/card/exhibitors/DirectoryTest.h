#pragma once

#include "card/base/Routes.h"
#include "card/exhibitors/ExhibitorList.h"
#include "support/TestGuide.h"

#include <QRegularExpression>

/// The guide on a show that has only the hand-written exhibitors, so that a list can be named in full.
struct DirectoryTest : GuideTest
{
    static inline const QString Featured = AppConfig::FeaturedExhHeader;
    static inline const QString Others = AppConfig::ExhHeader;
    static inline const QString Alder = "Alder & Ash Garden Rooms";
    static inline const QString Cafe = "Café Lumière Lanterns";
    static inline const QString Etincelle = "Étincelle Outdoor Kitchens";

    DirectoryTest() { arrange("DELETE FROM Exhibitors WHERE ExhID + 0 NOT BETWEEN 1001 AND 1011"); }

    Routes& routes() const { return services().routes; }

    /// The labels of the top card's exhibitor list, once it has its answer.
    QStringList listed()
    {
        waitForQuiet();
        const auto* list = screen.reach("exhibitorRows")->property("exhibitors").value<ExhibitorList*>();
        return column(list->rows(), list->labelField());
    }

    /// The planner star in the row of \a exhName; null if it has none.
    QQuickItem* starOf(const QString& exhName)
    {
        const qreal y = sceneRect(screen.reach(exhName)).center().y();
        for (QQuickItem* star : screen.findAll("plannerStar")) {
            const QRectF row = sceneRect(star->parentItem());
            if (row.top() <= y && y < row.bottom())
                return star;
        }
        return nullptr;
    }

    bool isStarred(const QString& exhName)
    {
        const QQuickItem* star = starOf(exhName);
        return star && star->property("checked").toBool();
    }

    void pick(const QString& picker, const QString& choice)
    {
        screen.tap(picker);
        screen.tap(choice);
        waitForQuiet();
    }

    /// The analytics events whose action begins with \a start.
    QStringList events(const QString& start) const
    {
        return fakes.analytics.events.filter(QRegularExpression('^' + start));
    }

    QStringList recentSearches()
    {
        return texts("SELECT SearchType || ': ' || SearchText FROM RecentSearches");
    }
};
