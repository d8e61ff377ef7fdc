/*
 * Compares the planner on the device with the server's by turning each entry into one line of text
 * and running the same query on both databases. What is left after removing the common lines makes
 * up the failure message, so the order of rows does not matter.
 */
#include "support/Planners.h"

#include "support/TestGuide.h"

namespace {

/// One line for each entry of a planner. Both sides name their tables and columns alike.
constexpr char Entries[] = R"(
    SELECT entry FROM (
        SELECT RegID, printf('exhibitor %s, visited %d, note "%s"', ExhID, HasVisited, Notes) AS entry
        FROM MyExhibitors
        UNION ALL
        SELECT RegID, printf('session %s', ScheduleID) FROM MySessions
        UNION ALL
        SELECT RegID, printf('appointment %s with %s, %s to %s', MeetingID, ExhID, StartTime, EndTime)
        FROM UserMeetings
        UNION ALL
        SELECT RegID, printf('event %s "%s" on %s, %s to %s, "%s"', EventID, Subject, EventDate, StartTime,
                             EndTime, Description)
        FROM UserEvents))";

// Removes one occurrence for each match, so duplicates count: "a, a" without "a" leaves "a", and
// an entry stored twice on one side shows up as a difference.
QStringList without(QStringList entries, const QStringList& others)
{
    for (const QString& other : others)
        entries.removeOne(other);
    return entries;
}

} // namespace

testing::AssertionResult plannersAgree(TestGuide& guide)
{
    const QStringList device = guide.texts(Entries);
    // The server's rows are narrowed to the demo account, which is why each part of the query also
    // selects RegID.
    const QStringList server = column(
        guide.server.state().query(QString(Entries) + " WHERE RegID = ?", {DemoAccount::RegID}), "entry");

    const QStringList deviceOnly = without(device, server);
    const QStringList serverOnly = without(server, device);
    if (deviceOnly.isEmpty() && serverOnly.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Only on the device: " << deviceOnly.join(" | ").toStdString()
                                       << "\nOnly on the server: " << serverOnly.join(" | ").toStdString();
}
