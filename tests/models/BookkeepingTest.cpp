/*
 * Checks the tables in which the app records activity, sign-ins, searches and survey answers.
 * Calls on the model give their rows through answerOf, and some also raise an event for listeners.
 * The clock stands at nine o'clock, so stored times can be compared exactly.
 */
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Bookkeeping : testing::Test, TestDatabase
{
    // Value and time are fixed, so two rows with the same action are equal in every column that is
    // logged.
    void log(const QString& action) { model.insertActivityLog(action, "7", {}, "2016-10-19 09:00:00"); }

    FakeClock clock{QDateTime(QDate(2016, 10, 19), QTime(9, 0))};
};

} // namespace

TEST_F(Bookkeeping, ALogRowHasExactlyTheColumnsThatTheServerExpects)
{
    log("Exh Showroom");

    // Compared as a whole row, so a missing or additional column fails as well.
    const Row expected{{"ShowID", "tolv16"},
                       {"DeviceID", "test-device"},
                       {"UserAction", "Exh Showroom"},
                       {"UserAgent", "Test OS 1.0"},
                       {"ActionValue", "7"},
                       {"AltValue", ""},
                       {"RegID", ""},
                       {"ActionDate", "2016-10-19 09:00:00"}};
    EXPECT_THAT(answerOf(model.getActivityLog()), ElementsAre(expected));
}

TEST_F(Bookkeeping, TheLogDeleteSparesLaterRowsEvenThoseEqualToAnUploadedOne)
{
    log("a");
    log("b");
    log("b");
    const Rows uploaded = answerOf(model.getActivityLog());
    log("b");
    log("c");
    // Another read between upload and delete must not widen what is deleted.
    model.getActivityLog();

    model.deleteActivityLog(uploaded);

    // The upload held a, b and b. Deleting by content would also take the third b, which was
    // logged later.
    EXPECT_THAT(column(answerOf(model.getActivityLog()), "UserAction"), ElementsAre("b", "c"));
}

TEST_F(Bookkeeping, TheLogDeleteRaisesItsEventOnlyIfItSucceeds)
{
    int deletes = 0;
    model.addEventListener(DBModel::DELETE_LOG, &model, [&](const Rows&) { ++deletes; });
    log("a");
    const Rows uploaded = answerOf(model.getActivityLog());

    answerOf(model.deleteActivityLog(uploaded));
    EXPECT_EQ(deletes, 1);

    // Without its table the delete must fail, and the count stays at 1.
    sql("DROP TABLE ActivityLog");
    answerOf(model.deleteActivityLog(uploaded));
    EXPECT_EQ(deletes, 1);
}

TEST_F(Bookkeeping, TheVisitorWhoSignedInLastComesFirst)
{
    EXPECT_THAT(answerOf(model.checkUserLogin()), IsEmpty());

    signIn("1");
    model.insertRegisteredUserQuery(
        {.regID = "20160042", .fullName = "Zoë O'Hara", .email = "zoe@example.com"});

    EXPECT_EQ(answerOf(model.checkUserLogin()).value(0).text("RegID"), "20160042");
    // The apostrophe in the name would end an SQL literal if the text were pasted into the
    // statement.
    EXPECT_EQ(answerOf(model.getRegisteredUser()).value(0),
              Row({{"fullname", "Zoë O'Hara"}, {"email", "zoe@example.com"}}));
}

TEST_F(Bookkeeping, RecordsRecentSearchesAndTheDateOfAHallPicture)
{
    model.insertRecentSearch("Lamps", "Exhibitors");
    model.updateHallModDates("B");

    EXPECT_EQ(text("SELECT SearchText || ' in ' || SearchType FROM RecentSearches"), "Lamps in Exhibitors");
    // The date comes from the clock, and no other hall may receive it.
    EXPECT_THAT(texts("SELECT HallID FROM Halls WHERE HallBackgroundDate = '2016-10-19 09:00:00'"),
                ElementsAre("B"));
}

TEST_F(Bookkeeping, StoresEachSurveyAnswerInItsOwnType)
{
    signIn("4711");
    int events = 0;
    model.addEventListener(DBModel::INSERT_SURVEY_ANSWERS, &model, [&](const Rows&) { ++events; });

    answerOf(model.insertSurveyAnswers({}));
    answerOf(model.insertSurveyAnswers({{{"scheduleID", "9"}, {"questionID", "1"}, {"value", 4}},
                                        {{"scheduleID", "9"}, {"questionID", "2"}, {"value", ""}}}));

    // One event for each call, not for each row: the empty list raises one too.
    EXPECT_EQ(events, 2);
    // quote shows the stored type: a bare 4 is a number, while the empty comment is a text and not
    // NULL.
    EXPECT_THAT(texts("SELECT quote(AnswerDisplay) FROM SessionSurveyResponses"), ElementsAre("4", "''"));
    // The answers carry no registration ID, so they are filed under the signed-in visitor's.
    EXPECT_EQ(answerOf(model.checkUserSurveySubmission("4711", "9")).size(), 2);
    EXPECT_THAT(answerOf(model.checkUserSurveySubmission("4712", "9")), IsEmpty());
}
