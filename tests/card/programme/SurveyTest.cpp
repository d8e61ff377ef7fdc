/*
 * Checks the session survey, first the form's ordering of answers as a plain object, then the
 * whole way through page, server and database. Stalled or refused calls let a test look at the
 * state between sending and reply. Answers reach the local table only when the whole set has been
 * accepted.
 */
#include "card/programme/ProgrammeTest.h"
#include "card/programme/SurveyForm.h"
#include "remote/RemotingQueue.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = DemoServer::Fault;

namespace {

const QString Operation = "AddSessionSurveyResponses";

struct Survey : ProgrammeTest
{
    // Starts the app itself, so a test must not call start as well.
    void openSurvey(const QString& scheduleID)
    {
        start(Visitor::SignedIn);
        openSession(scheduleID);
        screen.tap("Click here to take survey");
        screen.reach("Question 1");
    }

    // The question counts from 1 among those with ratings. Each of these has one tab per number,
    // so rate(2, 4) takes the second "4" on the page.
    void rate(int question, int rating)
    {
        QQuickItem* tab = screen.findAll(QString::number(rating)).at(question - 1);
        scrollIntoView(tab);
        screen.tap(tab);
    }

    // Gives the titles of the dialogs still open; a dismissed one no longer counts.
    QStringList dialogs()
    {
        waitForQuiet();
        QStringList titles;
        for (const Dialog& dialog : fakes.dialogs.open)
            titles.append(dialog.title);
        return titles;
    }

    QStringList stored()
    {
        return texts("SELECT QuestionID || '=' || AnswerDisplay FROM SessionSurveyResponses ORDER BY rowid");
    }
};

using SurveyTour = Survey;

} // namespace

TEST(SurveyForm, RatingsComeInTheOrderFirstGivenAndEveryCommentAfterThem)
{
    const auto question = [](int id, bool isComment) {
        return Row{{"QuestionID", id}, {"QuestionText", "Why?"}, {"IsComment", int(isComment)}};
    };
    SurveyForm form;
    form.setQuestions({question(10, true), question(11, false), question(12, false), question(13, false),
                       question(14, true)});
    // The first argument is the row, counted from 0 with comments included, so row 3 is question
    // 13. Rating it again changes its value to 4 but keeps its first place. Question 12, never
    // rated, is left out, while both comments are sent even if empty.
    form.rate(3, 2);
    form.rate(1, 5);
    form.rate(3, 4);
    form.comment(0, "Too short");

    EXPECT_THAT(column(form.rows(), "heading"),
                ElementsAre("Why?", "Question 2", "Question 3", "Question 4", "Why?"));
    EXPECT_THAT(column(form.answers("501"), "questionID"), ElementsAre("13", "11", "10", "14"));
    EXPECT_THAT(column(form.answers("501"), "text"), ElementsAre("4", "5", "Too short", ""));
}

TEST_F(Survey, AnswersAreSentOnceStoredWhenAllAreAcceptedAndNotAskedForAgain)
{
    openSurvey("501");
    rate(2, 4);
    screen.tap("surveyComment");
    screen.type("More shade");
    server.setFault(Fault::Stall, Operation);
    QQuickItem* submit = screen.reach("Submit");
    screen.tap(submit);
    // The replies are held back, so this second tap falls while the first submission is under way.
    screen.tap(submit);
    EXPECT_THAT(stored(), IsEmpty());

    server.release();
    EXPECT_THAT(dialogs(), ElementsAre("Success!"));
    // One call for the rating and one for the comment; a repeated submission would add more.
    EXPECT_EQ(server.calls(Operation).size(), 2);
    EXPECT_THAT(stored(), ElementsAre("2=4", "4=More shade"));

    fakes.dialogs.press("Dismiss");
    screen.tap("Click here to take survey");
    EXPECT_THAT(dialogs(), ElementsAre("Oops"));
    EXPECT_EQ(topCard()->myPageTitle(), Keynote);
}

TEST_F(Survey, OneFailedAnswerMeansNoSuccessAndAnotherTrySendsThemAll)
{
    openSurvey("501");
    rate(1, 3);
    server.setFault(Fault::Stall, Operation);
    screen.tap("Submit");
    ASSERT_TRUE(screen.waitFor([this] { return !server.calls(Operation).isEmpty(); }));
    // The reply to this is of the same type as that to an answer.
    services().remote.AddUserEvent("Lunch", "2016-10-19 00:00:00", "2016-10-19 12:00:00",
                                   "2016-10-19 13:00:00");
    server.release();
    server.setFault(Fault::Refuse, Operation);
    EXPECT_THAT(dialogs(), ElementsAre("Connection Error"));
    // The set stands or falls as a whole, so no single answer is kept after a failure.
    EXPECT_THAT(stored(), IsEmpty());

    fakes.dialogs.press("Dismiss");
    server.setFault(Fault::None);
    screen.tap("Submit");
    EXPECT_THAT(dialogs(), ElementsAre("Success!"));
    // The untouched comment is stored as an empty text, but the unrated questions get no row.
    EXPECT_THAT(stored(), ElementsAre("1=3", "4="));
}

TEST_F(Survey, NothingIsSentWithoutAnAnswerAndNothingSaidAfterLeaving)
{
    openSurvey("504");
    screen.tap("Submit");
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_THAT(server.calls(Operation), IsEmpty());

    rate(1, 5);
    server.setFault(Fault::Stall, Operation);
    screen.tap("Submit");
    // Leaves before the replies are released, so they arrive when the survey is gone.
    back();
    server.release();
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(SurveyTour, Questions)
{
    openSurvey("501");
    rate(1, 4);
    rate(2, 5);
    screen.tap("surveyComment");
    screen.type("More time for questions.");
    saveShot("programme-survey");
}
