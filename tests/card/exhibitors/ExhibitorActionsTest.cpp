/*
 * Drives the Actions tab of an exhibitor's card against the demo server: planner buttons, visited
 * mark, note editor and sign-in. Most tests tap on the screen and then compare the local
 * MyExhibitors table, the calls or planner on the server, or the editor's draft. Several stall the
 * planner download to hold a synchronisation at a chosen moment, so the order of setting the
 * fault, signing in and releasing the server matters.
 */
#include "card/exhibitors/DetailTest.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "remote/RemotingQueue.h"
#include "sync/SyncProcess.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = DemoServer::Fault;

namespace {

const QString Download = "SQLiteDeviceDataPush";
/// What the demo account has noted on exhibitor 1003.
const QString AccountNote = "Ask for the trade price of the copper lanterns.";

struct ExhibitorActions : DetailTest
{
    QString draft() { return screen.reach("notesField")->property("text").toString(); }

    // Waits until the app is quiet, so that a write started by the last tap has landed before the
    // table is read. An exhibitor outside the planner gives an empty list, not an empty string.
    QStringList stored(const QString& field, const QString& exhID)
    {
        waitForQuiet();
        return texts("SELECT " + field + " FROM MyExhibitors WHERE ExhID = " + exhID);
    }

    QString noteOnServer(const QString& exhID)
    {
        const Rows entries = server.planner(DemoAccount::RegID).exhibitors;
        // For an exhibitor that the server lacks, indexOf gives -1 and value() falls back to a
        // default row instead of reading out of range.
        return entries.value(column(entries, "ExhID").indexOf(exhID)).text("Notes");
    }
};

using ExhibitorActionsTour = ExhibitorActions;

} // namespace

TEST_F(ExhibitorActions, TheTwoPlannerButtonsMirrorEachOtherAndATapMakesOneCall)
{
    start(Visitor::SignedIn);
    openActions("1007");

    screen.tap("Add to Velto Planner");
    EXPECT_TRUE(screen.isChecked("plannerStar"));
    EXPECT_THAT(stored("ExhID", "1007"), ElementsAre("1007"));
    EXPECT_TRUE(screen.shows("Remove from Velto Planner"));
    screen.tap("plannerStar");
    EXPECT_TRUE(screen.shows("Add to Velto Planner"));
    EXPECT_THAT(stored("ExhID", "1007"), IsEmpty());

    // The exhibitor has just been removed, so marking the visit also puts it back in the planner.
    // The count of one AddExhibitorToVelto below shows that this needs no second add call.
    screen.tap("Mark As Visited");
    EXPECT_THAT(stored("HasVisited", "1007"), ElementsAre("1"));
    EXPECT_TRUE(screen.shows("Mark as Unvisited"));
    EXPECT_TRUE(screen.isChecked("plannerStar"));
    // Two controls show the same state; if updating one set off its tap handler as well, an
    // operation would be counted twice.
    for (const char* operation :
         {"AddExhibitorToVelto", "RemoveExhibitorFromVelto", "UpdateExhibitorVisited"})
        EXPECT_EQ(server.calls(operation).size(), 1) << operation;
}

TEST_F(ExhibitorActions, RemovingAnExhibitorTakesItsNoteAndItsVisitedMarkAlong)
{
    start(Visitor::SignedIn);
    openActions("1003");
    screen.tap("Mark As Visited");

    screen.tap("Remove From Velto Planner");
    EXPECT_TRUE(screen.shows("Mark as Visited"));
    screen.tap("Details");
    // The details must be up before the absence of the notes panel means anything.
    EXPECT_TRUE(screen.shows("PRODUCT CATEGORIES"));
    EXPECT_FALSE(screen.find("MY SAVED NOTES"));
}

TEST_F(ExhibitorActions, ANoteWrittenOfflineIsShownStoredAndReplayedUnchanged)
{
    // Markup, quotes, an entity, a line break and an emoji would each come out changed if a step
    // on the way interpreted or escaped the text once too often.
    const QString note = "<b>50%</b> | \"O'Neil\" &amp;\nnext line 🌿";
    start(Visitor::SignedIn);
    fakes.reachability.reachable = false;
    openActions("1002");

    screen.tap("Edit Notes");
    screen.type("Dropped");
    screen.tap("Cancel");
    screen.tap("Edit Notes");
    // The cancelled text must not come back as the draft when the editor opens again.
    EXPECT_EQ(draft(), "");
    screen.reach("notesField")->setProperty("text", note);
    screen.tap("Save");
    EXPECT_THAT(stored("Notes", "1002"), ElementsAre(note));
    EXPECT_TRUE(screen.isChecked("plannerStar"));
    screen.tap("Details");
    EXPECT_TRUE(screen.shows(note));

    fakes.reachability.reachable = true;
    synchronise();
    EXPECT_EQ(noteOnServer("1002"), note);
}

TEST_F(ExhibitorActions, ASignInBringsThePlannersEntryAndDoesNotCarryOutTheTap)
{
    start();
    openActions("1003");

    // Exhibitor 1003 is already in the demo account's planner, which the guest cannot see yet. The
    // tap asks for a sign-in and is then forgotten; otherwise an add call would reach the server.
    screen.tap("plannerStar");
    signIn();

    EXPECT_TRUE(screen.shows("Remove From Velto Planner"));
    screen.tap("Edit Notes");
    EXPECT_EQ(draft(), AccountNote);
    EXPECT_THAT(server.calls("AddExhibitorToVelto"), IsEmpty());
}

TEST_F(ExhibitorActions, AfterASignInDuringARunTheEditorWaitsForTheRunThatFollows)
{
    start();
    openActions("1003");
    SyncProcess* sync = Utility::getSyncProcess();
    // Calls go out one at a time, so a run can only be under way at the sign-in if it starts behind that.
    const QObject owner;
    bool hasStarted = false;
    // The functor runs in the thread that sync lives in. It resets the last synchronisation and
    // starts a run without a RegID, so that this run is in progress when the sign-in asks for its
    // own.
    services().remote.addEventListener(RemotingEvent::UserLogin, &owner, [&](const RemotingEvent&) {
        QMetaObject::invokeMethod(sync, [&] {
            Utility::resetLocalLastSync();
            sync->startSync({});
            hasStarted = true;
        });
    });
    // The stall is set as the first run ends and so holds the download of the run that follows.
    // The single shot matters: a second setting at the end of that run would stall later downloads
    // too.
    QObject::connect(
        sync, &SyncProcess::syncProcessFinished, &owner, [this] { server.setFault(Fault::Stall, Download); },
        Qt::SingleShotConnection);

    screen.tap("Log In to Velto Planner");
    submitSignIn();
    ASSERT_TRUE(hasStarted);
    ASSERT_TRUE(screen.shows("Edit Notes"));
    EXPECT_FALSE(screen.find("Edit Notes")->isEnabled());

    server.release();
    screen.tap("Edit Notes");
    EXPECT_EQ(draft(), AccountNote);
}

TEST_F(ExhibitorActions, AfterASignInFromAListTheEditorWaitsForThePlannerAndOnlyThatOnce)
{
    start();
    open(services().routes.featuredExhibitors("Featured"));
    // Stalled before the sign-in, so the planner is still on its way when the detail card opens.
    server.setFault(Fault::Stall, Download);
    screen.tap("plannerStar");
    signIn();
    screen.tap("Café Lumière Lanterns");
    screen.tap("Actions");
    ASSERT_TRUE(screen.shows("Edit Notes"));
    EXPECT_FALSE(screen.find("Edit Notes")->isEnabled());

    server.release();
    screen.tap("Edit Notes");
    EXPECT_EQ(draft(), AccountNote);
    back();

    // This run stalls in the same way, yet the editor stays enabled: it waits for the planner that
    // a sign-in brings, not for later synchronisations.
    server.setFault(Fault::Stall, Download);
    Utility::resetLocalLastSync();
    Utility::getSyncProcess()->startSync(services().state.myRegID);
    screen.tap("Café Lumière Lanterns");
    screen.tap("Actions");
    ASSERT_TRUE(screen.shows("Edit Notes"));
    EXPECT_TRUE(screen.find("Edit Notes")->isEnabled());
}

TEST_F(ExhibitorActions, ASaveOutlastsACardThatIsClosedWhileTheDatabaseIsBusy)
{
    start(Visitor::SignedIn);
    openActions("1007");
    screen.tap("Edit Notes");
    screen.type("Mine");
    {
        // The database stays held to the end of this block, so the save is still pending when
        // back() closes the card.
        const auto busy = holdDatabase();
        screen.tap("Save");
        back();
    }
    EXPECT_THAT(stored("Notes", "1007"), ElementsAre("Mine"));
}

TEST_F(ExhibitorActions, ANoteThatArrivesAfterACancelledRunJoinsTheOpenEditor)
{
    start();
    openActions("1003");
    server.setFault(Fault::Stall, Download);
    screen.tap("Log In to Velto Planner");
    submitSignIn();
    ASSERT_TRUE(screen.shows("Downloading Updates..."));
    // Cancelling lets the visitor go on while the download still hangs, so the editor opens
    // without the account's note.
    screen.tap("Cancel");
    screen.tap("Edit Notes");
    screen.type("Mine");

    server.release();
    synchronise();
    screen.tap("Save");
    waitForQuiet();

    // The editor knew no earlier note, so the arriving one goes first and the typed text follows
    // after a blank line, as in mergedDraft("Mine", "", note).
    EXPECT_EQ(noteOnServer("1003"), AccountNote + "\n\nMine");
}

/// Save stores the note at once, and a note that a synchronisation wrote a moment before is kept beside it.
TEST_F(ExhibitorActions, SaveKeepsTheNoteAtOnceAndMergesOneWrittenAMomentBefore)
{
    start(Visitor::SignedIn);
    openActions("1010");
    screen.tap("Edit Notes");
    screen.type("Mine");
    // Written straight into the table, with no synchronisation to tell the open editor. The draft
    // is still just Mine, and the other note turns up only if the save looks at the stored row.
    sql("UPDATE MyExhibitors SET Notes = 'Theirs' WHERE ExhID = 1010");

    screen.tap("Save");
    EXPECT_FALSE(screen.shows("Cancel"));

    EXPECT_THAT(stored("Notes", "1010"), ElementsAre("Theirs\n\nMine"));
    EXPECT_EQ(noteOnServer("1010"), "Theirs\n\nMine");
    screen.tap("Edit Notes");
    EXPECT_EQ(draft(), "Theirs\n\nMine");
}

// The alias gives this walk a suite name of its own, so that the screenshots can be run or left
// out with a test filter.
TEST_F(ExhibitorActionsTour, Actions)
{
    start();
    openActions("1003");
    saveShot("exhibitor-actions-guest");
    screen.tap("Log In to Velto Planner");
    signIn();
    saveShot("exhibitor-actions");
    screen.tap("Edit Notes");
    screen.type(" And the black ones.");
    // The typed words land behind the existing note, which shows that the editor opens with its
    // cursor at the end.
    EXPECT_EQ(draft(), AccountNote + " And the black ones.");
    saveShot("exhibitor-notes");
}
