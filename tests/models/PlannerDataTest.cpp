/*
 * Tests what visitors keep for themselves: saved exhibitors and sessions, notes, visit marks and
 * personal events. The fixture signs one visitor in and adds one exhibitor, and the tests then mix
 * calls of the model with plain SQL on the same database, the latter in the role of changes from
 * the server. Writes are not waited for; the queries after them see their effect because requests
 * are worked off in order.
 */
#include "support/TestDatabase.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Me = "4711";
const QString Other = "4712";
const QString Wednesday = "2016-10-19 00:00:00";

struct PlannerData : testing::Test, TestDatabase
{
    PlannerData()
    {
        signIn(Me);
        sql("INSERT INTO Exhibitors (ExhID, ExhName) VALUES ('X', 'Xylo')");
    }

    /// The planner mark, the note and the visited mark of the exhibitor.
    QString entry()
    {
        // An exhibitor outside the planner still has a details row. Thus 4711||0 is a saved one
        // without a note or visit, and ||0 one that is not saved.
        const Row detail = answerOf(model.getExhDetailQuery("X")).value(0);
        return detail.text("RegID") + "|" + detail.text("Notes") + "|" + detail.text("HasVisited");
    }

    void addLunch()
    {
        model.addPersonalEvent(Me, "5", "Lunch", Wednesday, "2016-10-19 12:00:00", "2016-10-19 13:00:00");
    }
};

} // namespace

TEST_F(PlannerData, ANoteAndAVisitOutlastASecondSaveButNotARemoval)
{
    model.addExhVelto(Me, "X");
    model.exhNoteUpdate("Ask for Zoë's list", Me, "X");
    model.markExhVisit(true, "X");
    // Saving an exhibitor that is already in the planner must not start its entry afresh.
    model.addExhVelto(Me, "X");
    EXPECT_EQ(entry(), "4711|Ask for Zoë's list|1");
    EXPECT_THAT(column(answerOf(model.getExhAgenda()), "HasVisited"), ElementsAre("1"));

    model.markExhVisit(false, "X");
    EXPECT_EQ(entry(), "4711|Ask for Zoë's list|0");

    // Removal takes the note and the visit along, so the save after it begins blank.
    model.removeExhVelto(Me, "X");
    EXPECT_EQ(entry(), "||0");
    model.addExhVelto(Me, "X");
    EXPECT_EQ(entry(), "4711||0");
}

TEST_F(PlannerData, AnotherVisitorsEntriesAreNeitherShownNorChanged)
{
    model.addExhVelto(Other, "X");
    model.addPersonalEvent(Other, "6", "Theirs", Wednesday, Wednesday, Wednesday);

    // The exhibitor is only in the other visitor's planner. The mark must neither reach that entry
    // nor create one for the visitor who is signed in.
    model.markExhVisit(true, "X");
    model.removeExhVelto(Me, "X");
    model.removePersonalEvent(Me, "6");

    EXPECT_THAT(answerOf(model.getExhAgenda()), IsEmpty());
    EXPECT_THAT(answerOf(model.getUserEvents({})), IsEmpty());
    EXPECT_THAT(answerOf(model.getPersonalEvent("6")), IsEmpty());
    // This query finds an event by its ID whoever owns it, which shows that the removal above left
    // it alone.
    EXPECT_THAT(column(answerOf(model.getUserEventDetails("6")), "Subject"), ElementsAre("Theirs"));
    // Only the state changes; the same query then shows the other visitor's entry, still
    // unvisited.
    state.myRegID = Other;
    EXPECT_EQ(entry(), "4712||0");
}

TEST_F(PlannerData, TheServersInsertOfAnEntryThatTheDeviceHoldsSetsOnlyWhatItGives)
{
    model.addExhVelto(Me, "X");
    model.exhNoteUpdate("Mine", Me, "X");
    model.addSessionVelto(Me, "9");
    addLunch();

    // The RegID comes as a number here and as text from the model, yet both must meet in one row.
    // Columns that the insert leaves out, such as the note, keep their value.
    sql("INSERT INTO MyExhibitors (RegID, ExhID, HasVisited) VALUES (4711, 'X', '1')");
    sql("INSERT INTO MySessions (RegID, ScheduleID) VALUES (4711, '9')");
    sql("INSERT INTO UserEvents (EventID, Subject) VALUES (5, 'Brunch')");

    EXPECT_EQ(entry(), "4711|Mine|1");
    EXPECT_EQ(text("SELECT count(*) FROM MyExhibitors"), "1");
    EXPECT_EQ(text("SELECT count(*) FROM MySessions"), "1");
    EXPECT_THAT(texts("SELECT Subject || ' ' || StartTime FROM UserEvents"),
                ElementsAre("Brunch 2016-10-19 12:00:00"));
}

TEST_F(PlannerData, TheCalendarListsAllThreeKindsInOrderOfTime)
{
    sql("INSERT INTO Sessions (ScheduleID, SessionTitle, SessionDate, StartTime) VALUES (900001, 'Talk', "
        "'2016-10-20 00:00:00', '2016-10-20 08:00:00')");
    // Names no columns, so the values depend on the order of the columns in UserMeetings.
    sql("INSERT INTO UserMeetings VALUES (3, 4711, 'X', '2016-10-19 15:00:00', '2016-10-19 15:30:00')");
    model.addSessionVelto(Me, "900001");
    addLunch();

    const Rows calendar = answerOf(model.getUserEvents({}));
    // Sorted by day and then by time: the talk at 08:00 comes last because it is a day later than
    // the events at 12:00 and 15:00.
    EXPECT_THAT(column(calendar, "eventtype"), ElementsAre("event", "schedule", "session"));
    EXPECT_THAT(column(calendar, "eventid"), ElementsAre("5", "3", "900001"));
    // The rows carry the subject under a key with brackets as well as under the plain one checked
    // below.
    EXPECT_THAT(column(calendar, "[subject]"), ElementsAre("Lunch", "Appointment with Xylo", "Talk"));
    EXPECT_THAT(calendar.value(0).keys(),
                testing::IsSupersetOf({"subject", "eventdate", "starttime", "endtime"}));
    // A day narrows the list to the 19th, while the empty date above gives all days.
    EXPECT_THAT(column(answerOf(model.getUserEvents(Wednesday)), "eventid"), ElementsAre("5", "3"));

    // Rows compare field by field and in order, so this also fixes which columns come back and
    // where.
    const Row appointment{{"StartTime", "2016-10-19 15:00:00"},
                          {"EndTime", "2016-10-19 15:30:00"},
                          {"ExhName", "Xylo"},
                          {"ExhID", "X"}};
    EXPECT_THAT(answerOf(model.getUserApptDetails(Me, "3")), ElementsAre(appointment));

    model.removeSessionVelto(Me, "900001");
    model.removePersonalEvent(Me, "5");
    EXPECT_THAT(column(answerOf(model.getUserEvents({})), "eventid"), ElementsAre("3"));
}

TEST_F(PlannerData, APersonalEventCanBeChanged)
{
    addLunch();
    // quote() would show NULL for a missing value; the description is to be empty text.
    EXPECT_EQ(text("SELECT quote(Description) FROM UserEvents"), "''");

    // The words in place of dates show that the values are stored as they are given.
    model.updatePersonalEvent(Me, "5", "Dinner", "day", "start", "end", "Downtown");

    const Row expected{{"EventID", "5"},           {"RegID", Me},          {"Subject", "Dinner"},
                       {"EventDate", "day"},       {"StartTime", "start"}, {"EndTime", "end"},
                       {"Description", "Downtown"}};
    EXPECT_THAT(answerOf(model.getPersonalEvent("5")), ElementsAre(expected));
}
