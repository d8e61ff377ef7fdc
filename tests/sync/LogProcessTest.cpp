/*
 * Checks that rows of the activity log leave the device only once the server has accepted them,
 * and that none arrives twice. Recording an action also sets off an upload, so the tests steer
 * uploads by what they record and when.
 */
#include "sync/LogProcess.h"

#include "sync/ConnectedDevice.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Upload = RemotingEvent::InstalledAppInsertLogItem;

class LogProcessTest : public ConnectedDevice
{
protected:
    void record(const QString& exhID) { log.insertLogItem("Exh Showroom", exhID, "", "2016-10-19 09:00:00"); }
    QStringList onDevice() { return texts("SELECT ActionValue FROM ActivityLog"); }
    QStringList onServer()
    {
        return column(server.state().query("SELECT * FROM ActivityLog"), "ActionValue");
    }

    LogProcess log{model, remoting, state};
};

TEST_F(LogProcessTest, RowsStayUntilTheServerAcceptsThem)
{
    setOnline(false);
    record("1");
    settle();
    setOnline(true);
    server.setResult(Upload, "failure");
    record("2");
    settle();
    // The first row stayed for want of a connection, the second because it was refused.
    EXPECT_THAT(onDevice(), ElementsAre("1", "2"));

    server.setResult(Upload, std::nullopt);
    // This one action sends all three waiting rows.
    record("3");
    settle();
    EXPECT_THAT(onDevice(), IsEmpty());
    EXPECT_THAT(onServer(), ElementsAre("1", "2", "3"));
}

TEST_F(LogProcessTest, AnActionDuringAnUploadGoesWithTheNextAndNoRowGoesTwice)
{
    stallAt(Upload, [this] { record("1"); });
    // The upload under way does not contain this row, so its acceptance may delete only row 1.
    record("2");
    EXPECT_THAT(onDevice(), ElementsAre("1", "2"));
    server.release();
    settle();
    EXPECT_THAT(onDevice(), ElementsAre("2"));

    record("3");
    record("4");
    settle();
    EXPECT_THAT(onServer(), ElementsAre("1", "2", "3", "4"));
}

} // namespace
