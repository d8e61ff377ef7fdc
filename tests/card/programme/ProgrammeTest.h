#pragma once

#include "card/base/Routes.h"
#include "card/common/DetailCard.h"
#include "support/TestGuide.h"

/// The guide, with the steps that the programme's tests share.
struct ProgrammeTest : GuideTest
{
    static inline const QString Keynote = "Opening Keynote: The Garden as a Room";

    /// Opens a session's detail and waits until it shows.
    void openSession(const QString& scheduleID)
    {
        const QString title =
            texts("SELECT SessionTitle FROM Sessions WHERE ScheduleID = " + scheduleID).value(0);
        open(services().routes.sessionDetail(title, scheduleID));
        ASSERT_TRUE(screen.waitFor(
            [this] { return qobject_cast<DetailCard*>(topCard())->phase() == DetailCard::Phase::Shown; }));
        screen.settle();
    }

    QStringList savedSessions() { return texts("SELECT ScheduleID FROM MySessions ORDER BY ScheduleID"); }
};
