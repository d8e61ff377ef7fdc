/*
 * Tests the demo server through the same remoting calls the guide makes, and its site through
 * plain HTTP requests. A DeviceDatabase plays a phone: it sends its data date, gets change rows
 * back and runs them as SQL, which also moves that date on. The Server fixture keeps the server's
 * state in a temporary folder, so restart() can show what outlives a server. Calls go through one
 * queue, and tests wait for an answer only where they need it.
 */
#include "server/DemoServer.h"

#include "globals/AppState.h"
#include "remote/RemotingQueue.h"
#include "support/FakePlatform.h"
#include "support/Testing.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <SQLiteCpp/SQLiteCpp.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A device's database, reduced to taking change rows.
class DeviceDatabase
{
public:
    DeviceDatabase()
    {
        QFile schema(sourceDir().filePath("data/schema.sql"));
        schema.open(QFile::ReadOnly);
        m_database.exec(schema.readAll().constData());
        // dataDate() takes the first row without checking, so there has to be one; the early date
        // makes later changes count as new.
        m_database.exec("INSERT INTO MobileConfig (AppDataSyncDate) VALUES ('2016-10-01 00:00:00')");
    }

    QString dataDate() { return texts("AppDataSyncDate FROM MobileConfig").first(); }

    void apply(const QVariantList& changes)
    {
        // The places are table, command, filter and key. A row with "INSERT", "Tracks",
        // "(TrackTitle)" and "'First'" turns into INSERT INTO Tracks (TrackTitle) VALUES
        // ('First'). Nothing is escaped here, so quotes inside a value must already be doubled
        // when the row arrives.
        const QMap<QString, QString> forms{{"INSERT", "INSERT INTO %1 %2 VALUES (%3)%4"},
                                           {"UPDATE", "UPDATE %1 SET %2 WHERE %3='%4'"},
                                           {"DELETE", "DELETE FROM %1%2 WHERE %3='%4'"}};
        for (const QVariant& change : changes) {
            const auto field = [row = change.toMap()](const char* name) { return row[name].toString(); };
            // All four values go in with one call of arg(), so a percent sign and digit inside a
            // note is not taken for another place to fill.
            m_database.exec(
                forms[field("CommandType")]
                    .arg(field("TableName"), field("ShellCommand"), field("ShellFilter"), field("TableKey"))
                    .toStdString());
        }
    }

    // Takes what follows SELECT and returns the first column only, which is why callers join
    // several columns with ||.
    QStringList texts(const std::string& selection)
    {
        QStringList found;
        for (SQLite::Statement query(m_database, "SELECT " + selection); query.executeStep();)
            found.append(query.getColumn(0).getText());
        return found;
    }

private:
    SQLite::Database m_database{":memory:", SQLite::OPEN_READWRITE};
};

struct Server : testing::Test
{
    // The site folder has to exist before write() can put files in it.
    Server()
    {
        QDir(folder.path()).mkdir("site");
        restart();
    }

    // emplace() destroys the old server before it builds the next, so two never share the state
    // folder. The queue is built anew after the address in state has been set to the new server's.
    void restart()
    {
        server.emplace(DemoServerOptions{.stateDir = folder.filePath("state"),
                                         .siteDir = folder.filePath("site"),
                                         .email = "me@example.org",
                                         .password = "open sesame"});
        state.myAppServer = server->url();
        remote.emplace(fake.platform, state);
    }

    // Fetches without applying, so the device's data date stays put and a second call asks for the
    // same changes again. Use sync() to move the device on.
    QVariantList changesFor(DeviceDatabase& device, const QString& regID)
    {
        const RemotingEvent answer =
            answerOf(remote->SQLiteDeviceDataPush("phone", regID, device.dataDate()));
        EXPECT_EQ(answer.resultObj.typeId(), QMetaType::QVariantList);
        return answer.resultObj.toList();
    }

    void sync(DeviceDatabase& device, const QString& regID) { device.apply(changesFor(device, regID)); }

    /// The status and the body of the answer.
    std::string get(const QString& path, const QByteArray& range = {})
    {
        QNetworkRequest request(server->url() + path);
        // The default range is a null byte array, for which Qt sets no header, so such a request
        // asks for the whole file.
        request.setRawHeader("Range", range);
        const std::unique_ptr<QNetworkReply> reply(network.get(request));
        EXPECT_TRUE(waitFor([&reply] { return reply->isFinished(); }));
        return (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toByteArray() + " "
                + reply->readAll())
            .toStdString();
    }

    // ASSERT_TRUE needs a function that returns void, and it leaves only this function: the
    // calling test runs on after a failure.
    void write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content);
    }

    // Members are destroyed in reverse order, so the queue and the server go before the state, the
    // platform and the folder they use.
    QTemporaryDir folder;
    FakePlatform fake;
    AppState state{.myRegID = "77"};
    std::optional<DemoServer> server;
    std::optional<RemotingQueue> remote;
    QNetworkAccessManager network;
};

} // namespace

TEST_F(Server, SignsInItsAccountAndWritesThePasswordNowhere)
{
    // The answers tell which part was wrong. Case matters in the password but not in the address,
    // as the third call shows.
    EXPECT_EQ(answerOf(remote->UserLogin("you@example.org", "open sesame")).text(), "bad UserEmail");
    EXPECT_EQ(answerOf(remote->UserLogin("me@example.org", "Open sesame")).text(), "bad UserPassword");
    const QString regID = answerOf(remote->UserLogin("Me@example.org", "open sesame")).text();
    const QVariantMap visitor = answerOf(remote->GetUserInfo(regID)).resultObj.toList().value(0).toMap();
    EXPECT_EQ(visitor["regid"], DemoAccount::RegID);
    EXPECT_EQ(visitor["email"], "me@example.org");

    // Looks for a part of the password in the files the server has written by now.
    for (const QFileInfo& each : QDir(folder.filePath("state")).entryInfoList(QDir::Files)) {
        QFile file(each.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("sesame"));
    }
}

TEST_F(Server, RepeatsChangesUntilTheirDataDateComesBack)
{
    DeviceDatabase device;
    EXPECT_THAT(changesFor(device, ""), IsEmpty());

    server->queueChanges({{"INSERT", "Tracks", "(TrackTitle)", "'First'"}});
    // One queued change comes as two rows, because the device's data date must be moved by a row
    // as well. Nothing was applied here, so the sync() below receives both again.
    EXPECT_EQ(changesFor(device, "").size(), 2);
    sync(device, "");
    server->queueChanges({{"INSERT", "Tracks", "(TrackTitle)", "'Second'"}});
    // The second change is still undelivered at this point and has to survive in the state folder.
    restart();
    sync(device, "");
    // The date counts for the device and not for the visitor: signing in must not bring Second a
    // second time.
    sync(device, "77");

    EXPECT_THAT(device.texts("TrackTitle FROM Tracks"), ElementsAre("First", "Second"));
    EXPECT_THAT(changesFor(device, "77"), IsEmpty());
}

TEST_F(Server, DevicesConvergeOnThePlannerThatOutlivesARestart)
{
    // This device synchronises halfway, so it must be told of removals and edits, whereas the late
    // one only ever sees the outcome.
    DeviceDatabase early;
    remote->AddExhVelto("77", "O'Gone");
    // Belongs to another visitor and must not turn up on a device of 77.
    remote->AddExhVelto("78", "Someone else's");
    // Kept is never added explicitly; the note alone puts it among the visitor's exhibitors.
    remote->UpdateAgendaNotes("77", "Kept", "old");
    remote->AddSessionItem("77", "5");
    remote->AddSessionItem("77", "6");
    const QString kept = answerOf(remote->AddUserEvent("Tea", "day", "from", "to")).text();
    const QString removed = answerOf(remote->AddUserEvent("Nap", "day", "from", "to")).text();
    sync(early, "77");

    remote->RemoveExhVelto("77", "O'Gone");
    // The quote, bracket and dashes would end the statement early if the server did not quote the
    // note for SQL.
    remote->UpdateAgendaNotes("77", "Kept", "Zoë's '); --");
    remote->MarkVisited("77", "Kept", true);
    remote->RemoveSessionItem("77", "5");
    remote->UpdateUserEvent(kept, "High tea", "day", "from", "to", "Lobby");
    // Waits for the last call, since restart() replaces the queue along with the server.
    answerOf(remote->RemoveUserEvent(removed));
    restart();
    // Only a server that read the planner back can know that session 6 is already there.
    EXPECT_EQ(answerOf(remote->AddSessionItem("77", "6")).text(), "duplicate");

    // This one's data date has moved past all of it before the visitor signs in.
    DeviceDatabase late;
    server->queueChanges({{"INSERT", "Tracks", "(TrackTitle)", "'New'"}});
    sync(late, "");

    for (DeviceDatabase* device : {&early, &late}) {
        sync(*device, "77");
        EXPECT_THAT(device->texts("ExhID || ' ' || HasVisited || ' ' || Notes FROM MyExhibitors"),
                    ElementsAre("Kept 1 Zoë's '); --"));
        EXPECT_THAT(device->texts("ScheduleID FROM MySessions"), ElementsAre("6"));
        EXPECT_THAT(device->texts("EventID || Subject || Description FROM UserEvents"),
                    ElementsAre(QString(kept + "High teaLobby")));
        // Once applied, the planner must not be sent again.
        EXPECT_THAT(changesFor(*device, "77"), IsEmpty());
    }
}

TEST_F(Server, TheDemoAccountStartsWithAPlanner)
{
    DeviceDatabase device;
    sync(device, DemoAccount::RegID);
    // The queries do not sort, so these lists also fix the order in which the rows are inserted.
    EXPECT_THAT(device.texts("ExhID FROM MyExhibitors"), ElementsAre("1003", "1004", "1010"));
    EXPECT_THAT(device.texts("ScheduleID FROM MySessions"), ElementsAre("503"));
    EXPECT_THAT(device.texts("ExhID FROM UserMeetings"), ElementsAre("1010", "1003"));
    EXPECT_THAT(device.texts("Subject FROM UserEvents"), ElementsAre("Team dinner"));
}

TEST_F(Server, RefusesACallWhoseArgumentsDoNotFit)
{
    // addToList() takes a hand-made argument list, which lets the test send a call that
    // UserLogin() would not build.
    EXPECT_TRUE(answerOf(remote->addToList({"UserLogin", {"too", "few"}})).isError());
    EXPECT_TRUE(answerOf(remote->AddExhVelto("no number", "A")).isError());
}

TEST_F(Server, ServesItsSiteAndNothingOutsideIt)
{
    write("site/applogin.html", "0123456789");
    // Lies beside the site folder, so each way of reaching it below has to leave the site: by
    // dots, by encoded dots or slash, or through a link.
    write("secret.txt", "secret");
    ASSERT_TRUE(QFile::link(folder.filePath("secret.txt"), folder.filePath("site/link.txt")));

    EXPECT_EQ(get("/applogin"), "200 0123456789");
    // Both ends of a range are included, so 2-4 gives three bytes.
    EXPECT_EQ(get("/applogin.html", "bytes=2-4"), "206 234");
    for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/link.txt", "/"})
        EXPECT_THAT(get(path), testing::StartsWith("404")) << path;

    // The viewer takes the document's address percent-encoded, as the guide sends it.
    const auto view = [this](const QString& document) {
        return get("/viewer?embedded=true&url=" + QUrl::toPercentEncoding(document));
    };
    EXPECT_THAT(view("http://show.invalid/a.pdf?x=1&y=2"),
                HasSubstr("href=\"http://show.invalid/a.pdf?x=1&amp;y=2\""));
    // An address on the server itself is answered with the content. There is no applogin.pdf, and
    // the page of that name is served instead.
    EXPECT_EQ(view(server->url() + "/applogin.pdf"), "200 0123456789");
    // The test accepts a refusal as well as an escaped address, as long as neither text comes back
    // as it was.
    for (const char* document : {"javascript:alert(1)", "http://show.invalid/<script>alert(1)"})
        EXPECT_THAT(view(document), Not(testing::ContainsRegex("javascript|<script")));
    EXPECT_THAT(get("/viewer?embedded=true"), testing::StartsWith("400"));

    server->setFault(DemoServer::Fault::Refuse, "applogin");
    EXPECT_THAT(get("/applogin"), testing::StartsWith("503"));
}
