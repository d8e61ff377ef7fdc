/*
 * Opens an exhibitor's card through the guide's routes, so that a test needs only the ID.
 */
#pragma once

#include "card/base/Routes.h"
#include "support/TestGuide.h"

/// The guide with an exhibitor's card open over its deck.
struct DetailTest : GuideTest
{
    void openExhibitor(const QString& exhID, const std::optional<Appointment>& appointment = {})
    {
        // An unknown ID gives the name "Gone". The ID goes unquoted into the SQL.
        const QString name = texts("SELECT ExhName FROM Exhibitors WHERE ExhID = " + exhID).value(0, "Gone");
        open(services().routes.exhibitorDetail(name, exhID, appointment));
    }

    void openActions(const QString& exhID)
    {
        openExhibitor(exhID);
        screen.tap("Actions");
    }
};
