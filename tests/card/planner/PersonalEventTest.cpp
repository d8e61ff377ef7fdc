/*
 * Takes personal events through their whole life in the planner: adding, editing, deleting, and
 * the ways in which the server or the visitor can interrupt these. The constructor leaves each
 * case signed in on the Calendar tab, where the demo event "Team dinner" is listed. Outcomes are
 * read in three places, the screen, the local UserEvents table and the demo server, because a save
 * has to agree in all of them. Faults are set on the server before the tap that sends the call.
 */
#include "card/planner/PersonalEventPop.h"
#include "globals/AppState.h"
#include "support/TestGuide.h"

using testing::ElementsAre;
using Fault = DemoServer::Fault;

namespace {

const QString Dinner = "Team dinner";
const QString Missing = "This event is no longer available.";

struct PersonalEvents : GuideTest
{
    PersonalEvents()
    {
        start(Visitor::SignedIn);
        goTo("VeltoLand");
        screen.tap("Calendar");
    }

    void pick(const QString& picker, const QString& choice)
    {
        screen.tap(picker);
        screen.tap(choice);
    }

    /// "Tea" on Wednesday from 1:05 to 2:00 in the afternoon, by keyboard alone.
    void fillInTea()
    {
        screen.tap("Add Personal Event");
        screen.tap("Event Title");
        screen.type("Tea");
        // One number for each picker in tab order: day, then hour, minute and half for the start,
        // then the same for the end. Row 1 is the first real choice, so 1, 2, 2 picks hour 1,
        // minute 05 and PM, and 2, 1, 2 picks 2:00 PM.
        for (const int row : {1, 1, 2, 2, 2, 1, 2}) {
            screen.key(Qt::Key_Tab);
            for (int step = 0; step < row; ++step)
                screen.key(Qt::Key_Down);
        }
        screen.key(Qt::Key_Tab);
        screen.type("With scones");
        // Leaves the keyboard on the Add Event button, so that a caller can submit with Space.
        screen.key(Qt::Key_Tab);
    }

    /// Waits for a dialog and closes it. Gives its title.
    QString answerDialog(const QString& button = "Dismiss")
    {
        // A dialog that never comes gives a title no case expects, so the comparison fails with a
        // readable text.
        if (!screen.waitFor([this] { return !fakes.dialogs.open.isEmpty(); }))
            return "No dialog";
        // Read before the press, which closes the dialog.
        const QString title = fakes.dialogs.open.first().title;
        fakes.dialogs.press(button);
        waitForQuiet();
        return title;
    }

    QStringList stored(const QString& subject)
    {
        return texts("SELECT StartTime || ' to ' || EndTime FROM UserEvents WHERE Subject = '" + subject
                     + "'");
    }
};

using PersonalEventsTour = PersonalEvents;

} // namespace

TEST_F(PersonalEvents, AMistakeIsNamedUnderTheDescription)
{
    screen.tap("Add Personal Event");
    screen.tap("Add Event");
    const QRectF description = sceneRect(screen.reach("Event Description"));
    const QRectF error = sceneRect(screen.reach("Event Title is required."));
    // The message has to sit between the description and the button, and less than 30 scaled units
    // below the field.
    EXPECT_GT(error.top(), description.bottom());
    EXPECT_LT(error.top(), description.bottom() + 30 * services().state.scale);
    EXPECT_LT(error.bottom(), sceneRect(screen.find("Add Event")).top());
}

TEST_F(PersonalEvents, ASwipeFromTheButtonLeavesTheKeysWhereTheyWere)
{
    // Across the button from one end to the other, as a quick sideways swipe does.
    const auto swipeFromTheButton = [this] {
        // Both ends lie two units inside the button, so press and release both hit it and only the
        // movement tells the swipe from a tap.
        const QRectF button = sceneRect(screen.reach("Add Event"));
        screen.quickSwipe({button.left() + 2, button.center().y()},
                          {button.right() - 2, button.center().y()});
        waitForQuiet();
    };
    screen.tap("Add Personal Event");
    const QQuickItem* opened = screen.window().activeFocusItem();
    swipeFromTheButton();
    EXPECT_EQ(screen.window().activeFocusItem(), opened);
    // Space goes to whatever holds the keyboard. Had the swipe moved it to the button, this would
    // submit the empty form and show the title error.
    screen.key(Qt::Key_Space);
    EXPECT_FALSE(screen.find("Event Title is required."));

    screen.tap("Event Title");
    screen.type("Tea");
    swipeFromTheButton();
    screen.key(Qt::Key_Space);
    // The space landed in the title. With a title filled in, a pressed button would have
    // complained about the date instead, hence the last check below.
    EXPECT_EQ(screen.reach("Event Title")->property("text"), "Tea ");
    EXPECT_TRUE(server.calls("AddUserEvent").isEmpty());
    EXPECT_FALSE(screen.find("Please pick a date for this event."));
}

TEST_F(PersonalEvents, ASwipeOnAFieldLeavesTheKeysAndTheCaretWhereTheyWereAndATapMovesThem)
{
    screen.tap("Add Personal Event");
    QQuickItem* title = screen.reach("Event Title");
    QQuickItem* description = screen.reach("Event Description");
    // Where a tap puts the caret before the text, and after it.
    const auto start = [](const QQuickItem* field) {
        const QRectF edge = sceneRect(field);
        return QPointF(edge.left() + 4, edge.top() + edge.height() / 4);
    };
    const auto end = [](const QQuickItem* field) {
        const QRectF edge = sceneRect(field);
        return QPointF(edge.right() - 4, edge.top() + edge.height() / 4);
    };
    // Puts "abc" in the description and then the caret in front of it, a place where a moved caret
    // would show in the next letters typed.
    screen.tapAt(end(description));
    screen.type("abc");
    screen.tapAt(start(description));
    // Across each field from its end, and up and down from there.
    const auto swipeFromTheEndOf = [this, &end](const QQuickItem* field) {
        for (const QPointF way : {QPointF(-300, 0), QPointF(0, 300), QPointF(0, -300)}) {
            screen.swipe(end(field), end(field) + way);
            waitForQuiet();
        }
    };
    swipeFromTheEndOf(title);
    // The description still has the keyboard, so "d" goes there and the title stays empty.
    screen.type("d");
    EXPECT_EQ(title->property("text"), "");
    swipeFromTheEndOf(description);
    // "e" follows "d" at the old caret. A caret moved to the end by the swipes would give "dabce".
    screen.type("e");
    EXPECT_EQ(description->property("text"), "deabc");

    screen.tapAt(end(description));
    screen.type("f");
    EXPECT_EQ(description->property("text"), "deabcf");
    screen.tapAt(start(title));
    screen.type("Tea");
    EXPECT_EQ(title->property("text"), "Tea");
}

TEST_F(PersonalEvents, AFailedSaveKeepsTheFormAndTheNextOneAddsTheEvent)
{
    fillInTea();
    server.setFault(Fault::Refuse, "AddUserEvent");
    screen.key(Qt::Key_Space);
    EXPECT_EQ(answerDialog(), "Connection Error");

    server.setFault(Fault::None);
    // An answer without an identifier counts as a failure, whether it is null or an empty string,
    // even though the call itself went through.
    for (const QVariant& noIdentifier : {QVariant(), QVariant("")}) {
        server.setResult("AddUserEvent", noIdentifier);
        screen.tap("Add Event");
        EXPECT_EQ(answerDialog(), "Connection Error");
    }
    EXPECT_THAT(stored("Tea"), ElementsAre());
    // Nothing may wait in the queue either, or the failed event could be sent later on top of the
    // one added by hand.
    EXPECT_THAT(callTexts("SELECT * FROM RemotingQueue"), ElementsAre());

    // Takes back the canned result, so the demo server answers for itself again.
    server.setResult("AddUserEvent", std::nullopt);
    screen.tap("Add Event");
    EXPECT_EQ(answerDialog(), "Success!");
    EXPECT_THAT(stored("Tea"), ElementsAre("2016-10-19 13:05:00 to 2016-10-19 14:00:00"));
    EXPECT_EQ(server.planner(DemoAccount::RegID).events.last().text("Description"), "With scones");

    // A successful save returns to the planner on its Exhibitors tab, so the calendar has to be
    // opened again.
    EXPECT_TRUE(screen.shows("Sort: A-Z"));
    screen.tap("Calendar");
    EXPECT_TRUE(screen.shows("View All"));
    EXPECT_TRUE(screen.shows("Wednesday, Oct 19 from 1:05 PM - 2:00 PM"));
}

TEST_F(PersonalEvents, AnEventAcceptedAfterItsFormHasGoneIsListedOnce)
{
    fillInTea();
    server.setFault(Fault::Stall, "AddUserEvent");
    screen.tap("Add Event");
    // With the first save still unanswered, Return in the title must not send a second one; the
    // count of calls at the end proves it.
    screen.tap("Event Title");
    screen.key(Qt::Key_Return);
    screen.tap("Cancel");
    screen.tap("Calendar");
    ASSERT_TRUE(screen.shows(Dinner));

    // The answer arrives only now, with the form gone and the calendar on show. The
    // synchronisation then brings the same event from the server, and the two must end up as one
    // row.
    server.release();
    EXPECT_TRUE(screen.shows("Tea"));
    synchronise();
    EXPECT_EQ(stored("Tea").size(), 1);
    EXPECT_EQ(server.calls("AddUserEvent").size(), 1);
    EXPECT_TRUE(fakes.dialogs.open.isEmpty());
}

TEST_F(PersonalEvents, EachTimeKeepsItsHalfOfTheDayOnItsLine)
{
    sql("UPDATE UserEvents SET EventDate = '2016-10-19 00:00:00', StartTime = '2016-10-19 12:45:00', "
        "EndTime = '2016-10-19 13:45:00'");
    // Leaving the tab and coming back makes the calendar show the changed row.
    screen.tap("Exhibitors");
    screen.tap("Calendar");
    const QString times = "Wednesday, Oct 19 from 12:45 PM - 1:45 PM";
    // The no-break space keeps "12:45" and "PM" from being split at the end of a line.
    const QString shown = QString(times).replace(" PM", QString(QChar::Nbsp) + "PM");
    EXPECT_EQ(shownText(screen.reach(times)), shown);

    screen.tap(Dinner);
    const QQuickItem* date = screen.reach(times);
    EXPECT_EQ(shownText(date), shown);
    EXPECT_EQ(date->property("text"), times) << "What the card gives stays as it is";
}

TEST_F(PersonalEvents, AnEditShowsOnTheCardAndInTheCalendar)
{
    screen.tap(Dinner);
    screen.tap("Edit Event");
    screen.tap("Event Title");
    screen.key(Qt::Key_A, Qt::ControlModifier);
    screen.type("Supper");
    // Only the minute is picked. The day, the start and the end hour come from the stored event,
    // so 9:00 PM becomes 9:10 PM.
    pick("endMinute", "10");
    screen.tap("Update Event");
    EXPECT_EQ(answerDialog(), "Success!");

    const QString times = "Thursday, Oct 20 from 7:00 PM - 9:10 PM";
    EXPECT_TRUE(screen.shows(times));
    EXPECT_TRUE(screen.shows("DESCRIPTION"));
    EXPECT_TRUE(screen.lacks(Dinner));
    back();
    EXPECT_TRUE(screen.shows("Add Personal Event"));
    EXPECT_TRUE(screen.shows(times));
}

TEST_F(PersonalEvents, WhatNoPickerOffersHasToBePickedAgainInThe24HourForm)
{
    // The 25th is not among the days offered, nor 07 among the minutes, so both pickers open with
    // nothing chosen.
    sql("UPDATE UserEvents SET EventDate = '2016-10-25 00:00:00', StartTime = '2016-10-25 19:07:00'");
    open(std::make_unique<PersonalEventPop>("Edit Event", "9001", services(), true));
    EXPECT_TRUE(screen.lacks("startHalf"));

    screen.tap("Update Event");
    EXPECT_TRUE(screen.shows("Please pick a date for this event."));
    pick("eventDay", "Friday, October 21, 2016");
    screen.tap("Update Event");
    EXPECT_TRUE(screen.shows("Please pick a start hour and minute."));
    EXPECT_TRUE(server.calls("UpdateUserEvent").isEmpty());

    // The hour 19 was kept, so the minute alone completes the start. The end stays at 21:00 but
    // moves to the newly picked day.
    pick("startMinute", "05");
    screen.tap("Update Event");
    EXPECT_EQ(answerDialog(), "Success!");
    EXPECT_THAT(stored(Dinner), ElementsAre("2016-10-21 19:05:00 to 2016-10-21 21:00:00"));
}

TEST_F(PersonalEvents, DeletingTakesTheVisitorsYesAndTheServers)
{
    screen.tap(Dinner);
    screen.tap("Delete Event");
    EXPECT_EQ(answerDialog("No"), "Delete Confirmation");

    fakes.reachability.reachable = false;
    screen.tap("Delete Event");
    // The Yes is accepted first; the failure comes in a second dialog, and the event stays in the
    // table.
    answerDialog("Yes");
    EXPECT_EQ(answerDialog(), "Connection Error");
    EXPECT_EQ(stored(Dinner).size(), 1);

    fakes.reachability.reachable = true;
    screen.tap("Delete Event");
    answerDialog("Yes");
    EXPECT_EQ(answerDialog(), "Success!");
    EXPECT_TRUE(screen.shows("Add Personal Event"));
    EXPECT_TRUE(screen.lacks(Dinner));
    EXPECT_TRUE(server.planner(DemoAccount::RegID).events.isEmpty());
}

TEST_F(PersonalEventsTour, Form)
{
    screen.tap("Add Personal Event");
    screen.tap("Add Event");
    ASSERT_TRUE(screen.shows("Event Title is required."));
    saveShot("planner-event-add");
    screen.tap("startHour");
    saveShot("planner-event-hours");
    // The first step back closes the list of hours, the second the form.
    back();
    back();

    open(std::make_unique<PersonalEventPop>("Edit Event", "9001", services(), true));
    screen.tap("Event Title");
    screen.key(Qt::Key_Tab);
    saveShot("planner-event-24-hour");
    screen.key(Qt::Key_Backtab);
    saveShot("planner-event-title-by-keyboard");
    // The answer is held back, so the picture shows the form while it is saving.
    server.setFault(Fault::Stall, "UpdateUserEvent");
    screen.tap("Update Event");
    screen.advance(400);
    screen.saveShot("planner-event-saving");
}

TEST_F(PersonalEventsTour, AnEventThatHasGone)
{
    screen.tap(Dinner);
    ASSERT_TRUE(screen.shows("DATE"));
    saveShot("planner-event");
    // The row goes while its card is open. The edit form finds nothing to load, and on the way
    // back the card looks again and explains the same.
    sql("DELETE FROM UserEvents");
    screen.tap("Edit Event");
    ASSERT_TRUE(screen.shows(Missing));
    EXPECT_TRUE(screen.lacks("Update Event"));
    saveShot("planner-event-edit-missing");

    back();
    ASSERT_TRUE(screen.shows(Missing));
    EXPECT_TRUE(screen.lacks("Edit Event"));
    saveShot("planner-event-missing");
}
