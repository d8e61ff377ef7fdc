/*
 * Exercises the queue of remote calls against a demo server that lives in the fixture and can be
 * told to misbehave. A call returns a handle; follow() hangs a listener on it that writes the
 * result into `outcomes`, so one list shows both the results and their order. server.calls() shows
 * what really reached the server. Between them the tests cover arguments, order, a lost network,
 * faults, timeouts, destruction and size.
 */
#include "remote/RemotingQueue.h"

#include "globals/AppState.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"
#include "support/Testing.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using Fault = DemoServer::Fault;

namespace {

struct Remoting : testing::Test
{
    /// Notes the call's outcome in `outcomes` under the \a label.
    void follow(const QString& label, const RemotingQueue::Call& call)
    {
        // A failure is noted without its text; tests that care for the text listen to the queue or
        // use answerOf().
        call.then(&owner, [this, label](const RemotingEvent& event) {
            outcomes.append(label + (event.isError() ? " failed" : " " + event.text()));
        });
    }

    void waitUntilIdle()
    {
        // A timeout here ends this helper and not the test, whose own checks then run on what is
        // there.
        ASSERT_TRUE(waitFor([this] { return remote.isIdle(); }));
    }

    // The order counts: `state` needs the server's address, and `remote` is built from the
    // platform and the state.
    DemoServer server;
    FakePlatform fake;
    AppState state{
        .myRegID = "77", .myDeviceID = "phone", .myAppServer = server.url(), .myAppDir = "//share/"};
    RemotingQueue remote{fake.platform, state};
    QObject owner;
    QStringList outcomes;
};

} // namespace

// The same identifier takes different types from one service to the next. "77" stays text for
// GetUserInfo and becomes a number for AddExhibitorToVelto, "4100200300" is too large for an int
// and goes as a double, and `false` goes as the text "false".
TEST_F(Remoting, SendsEachOperationWithItsArgumentsInOrderAndType)
{
    const QString id = "tolv16", db = "ZEL_tolv16", os = "Test OS 1.0";
    const Row logRow{{"UserAction", "Banner Click"}, {"RegID", ""}};
    // The `value` 4 does not appear among the arguments that are sent, but the text does.
    const Row answer{{"questionID", 3}, {"scheduleID", "5"}, {"value", 4}, {"text", "Good"}};
    // All calls are made while the array is built, and the answers are collected afterwards.
    // `replyType` copies the service name from `sent`, so it has to be declared after it; the
    // survey row overrides it, as its answer arrives as "AddUserEvent".
    const struct
    {
        RemotingQueue::Call call;
        RemoteTaskObject sent;
        QString replyType = sent.service;
    } cases[] = {
        {remote.UserLogin("me", "secret"), {"UserLogin", {db, "me", "", true, id}}},
        {remote.GetUserInfo("77"), {"GetUserInfo", {db, "77"}}},
        {remote.AddExhVelto("77", "12"), {"AddExhibitorToVelto", {id, db, 77, "12"}}},
        {remote.RemoveExhVelto("4100200300", "12"),
         {"RemoveExhibitorFromVelto", {id, db, 4100200300.0, "12"}}},
        {remote.AddSessionItem("77", "5"), {"AddScheduleToVelto", {db, 77, 5}}},
        {remote.RemoveSessionItem("77", "5"), {"RemoveScheduleFromVelto", {db, 77, "5"}}},
        {remote.UpdateAgendaNotes("77", "12", "展位|🍵"), {"UpdateAgendaNote", {id, db, "12", 77, "展位|🍵"}}},
        {remote.MarkVisited("77", "12", false), {"UpdateExhibitorVisited", {id, db, 77, "12", "false"}}},
        {remote.AddUserEvent("Tea", "day", "from", "to"),
         {"AddUserEvent", {id, db, "77", "Tea", "day", "from", "to", "phone", os, {}}}},
        {remote.UpdateUserEvent("9", "Tea", "day", "from", "to", QString()),
         {"UpdateUserEvent", {id, db, "9", "77", "day", "Tea", "from", "to", ""}}},
        {remote.RemoveUserEvent("9"), {"RemoveUserEvent", {id, db, "9", "77", "phone", os}}},
        {remote.SubmitSurveyAnswers({answer}).first(),
         {"AddSessionSurveyResponses", {id, "77", "3", "5", "Good"}},
         "AddUserEvent"},
        {remote.sendLogItems("phone", {logRow}),
         {"InstalledAppInsertLogItem", {id, "phone", QVariantList{logRow.toMap()}}}},
        {remote.SQLiteDeviceDataPush("phone", {}, "date"),
         {"SQLiteDeviceDataPush", {db, "phone", "", os, "date"}}},
        {remote.MarkDeviceSyncComplete("phone"), {"MarkDeviceSyncComplete", {db, "phone"}}},
        {remote.GetShowHallBGImageModDates(), {"getShowHallBGImageModDates", {"//share/", id}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(QString(answerOf(each.call).type), each.replyType);
        // value(0) gives an empty record if the service was not reached, so the comparison fails
        // without a bad index.
        EXPECT_EQ(server.calls(each.sent.service).value(0).params, each.sent.params) << each.sent.service;
    }
}

TEST_F(Remoting, ANewEventsIdentifierArrivesAsText)
{
    server.setResult("AddUserEvent", 4711.0);
    const QVariant result = answerOf(remote.AddUserEvent("Tea", "day", "from", "to")).resultObj;
    // The type is checked on its own because a double of 4711 would also turn into "4711".
    EXPECT_EQ(result.typeId(), QMetaType::QString);
    EXPECT_EQ(result.toString(), "4711");
}

TEST_F(Remoting, CallsGoOneAtATimeAndAListenersCallWaitsBehindTheOthers)
{
    const auto first = remote.AddExhVelto("77", "A");
    follow("first", first);
    // Runs while the first answer is being delivered. "second" is queued but has not reached the
    // server, and the new call goes to the end of the line. It adds exhibitor A again, hence
    // "duplicate".
    first.then(&owner, [this] {
        EXPECT_EQ(server.calls().size(), 1);
        follow("late", remote.AddExhVelto("77", "A"));
    });
    follow("second", remote.AddExhVelto("77", "B"));
    follow("unknown", remote.addToList({"Dance", {}}));
    // The queue's own listener hears of an error before the call's listener does, so the text of
    // the failure precedes "unknown failed".
    remote.addEventListener(RemotingEvent::Error, &owner,
                            [this](const auto& event) { outcomes << event.text(); });

    waitUntilIdle();
    EXPECT_THAT(outcomes, ElementsAre("first success", "second success", "Dance: no service matches",
                                      "unknown failed", "late duplicate"));
}

TEST_F(Remoting, WithoutANetworkEachCallFailsInItsTurnUnsent)
{
    follow("in flight", remote.AddExhVelto("77", "A"));
    follow("second", remote.AddExhVelto("77", "B"));
    follow("third", remote.AddExhVelto("77", "C"));
    // The first call is already on its way when the network goes, so it still succeeds. The other
    // two fail when their turn comes.
    fake.reachability.reachable = false;
    waitUntilIdle();
    EXPECT_THAT(outcomes, ElementsAre("in flight success", "second failed", "third failed"));

    // With nothing ahead of it the call fails at once and leaves the queue idle. A listener that
    // is added afterwards still gets the result.
    const auto atOnce = remote.AddExhVelto("77", "D");
    EXPECT_TRUE(remote.isIdle());
    EXPECT_EQ(answerOf(atOnce).text(), "Network not reachable");
    // One request in all: B, C and D did not reach the server.
    EXPECT_EQ(server.calls().size(), 1);

    // `reachable` is still false here. Where the check is not supported, its answer does not count
    // and the call goes out.
    fake.reachability.supported = false;
    EXPECT_EQ(answerOf(remote.AddExhVelto("77", "E")).text(), "success");
}

TEST_F(Remoting, AFailedCallIsNotSentAgainAndTheQueueMovesOn)
{
    // Grows by one for each fault, so a second attempt at the same call would show.
    int sent = 0;
    for (const Fault fault : {Fault::Refuse, Fault::Drop, Fault::LoseReply, Fault::Garbage}) {
        server.setFault(fault, "AddUserEvent");
        const auto failing = remote.AddUserEvent("Tea", "day", "from", "to");
        // The later call is awaited first, which shows that the queue went past the failed one.
        EXPECT_EQ(answerOf(remote.MarkDeviceSyncComplete("phone")).text(), "success") << int(fault);
        EXPECT_TRUE(answerOf(failing).isError()) << int(fault);
        EXPECT_EQ(server.calls("AddUserEvent").size(), ++sent) << int(fault);
    }
    // One of the four calls did take effect on the server, though its caller saw an error. Sending
    // it again could have stored the event twice.
    EXPECT_EQ(server.planner("77").events.size(), 1);
}

TEST_F(Remoting, ACallWithoutProgressTimesOut)
{
    // Gets the opening exchange with the server over before the limit shrinks to 100 ms.
    ASSERT_FALSE(answerOf(remote.MarkDeviceSyncComplete("phone")).isError());
    server.setFault(Fault::Stall, "GetUserInfo");
    remote.setTransferTimeout(100ms);
    const auto stalled = remote.GetUserInfo("77");
    // The stalled call keeps the limit that was in force when it was made, while the next one gets
    // 30 s.
    remote.setTransferTimeout(30s);
    EXPECT_EQ(answerOf(remote.MarkDeviceSyncComplete("phone")).text(), "success");
    EXPECT_TRUE(answerOf(stalled).isError());
}

TEST_F(Remoting, CanBeDestroyedWithACallInFlightOrFromAnAnswer)
{
    server.setFault(Fault::Stall);
    auto other = std::make_unique<RemotingQueue>(fake.platform, state);
    follow("abandoned", other->GetUserInfo("77"));
    ASSERT_TRUE(waitFor([this] { return !server.calls().isEmpty(); }));
    // The new queue is built first, then the old one is destroyed with its call still unanswered.
    other = std::make_unique<RemotingQueue>(fake.platform, state);

    // The listener destroys the queue that is calling it, with another call still waiting. Neither
    // that call nor the abandoned one may report anything, hence the empty `outcomes`.
    other->MarkDeviceSyncComplete("phone").then(&owner, [&other] { other.reset(); });
    follow("behind", other->GetUserInfo("77"));
    // The two requests are the abandoned one and the first of the new queue; "behind" is still
    // waiting.
    ASSERT_TRUE(waitFor([this] { return server.calls().size() == 2; }));
    server.release();
    ASSERT_TRUE(waitFor([&other] { return !other; }));
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(Remoting, LongRequestsAndRepliesArriveWhole)
{
    // Two million characters, of which every fourth takes two bytes in UTF-8, so a length counted
    // in characters would come out too short.
    const QString note = QString("Zoë ").repeated(500'000);
    EXPECT_EQ(answerOf(remote.UpdateAgendaNotes("77", "A", note)).text(), "success");
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts on a failure.
    EXPECT_TRUE(server.planner("77").exhibitors.value(0).text("Notes") == note);

    // A long text that every row repeats goes as a reference, and must not pass for an attack.
    QList<ChangeRow> changes;
    // Written out in full, 50,000 texts of 400 characters would come to 20 million characters.
    for (int id = 0; id < 50'000; ++id)
        changes.append({"UPDATE", "Sessions", "Description='" + note.left(400) + "'", "ScheduleID",
                        QString::number(id)});
    server.queueChanges(changes);
    const QVariantList rows = answerOf(remote.SQLiteDeviceDataPush("phone", {}, {})).resultObj.toList();
    // The last row has this key at this index only if no row before it was lost.
    EXPECT_EQ(rows.value(49'999).toMap()["TableKey"], "49999");
}
