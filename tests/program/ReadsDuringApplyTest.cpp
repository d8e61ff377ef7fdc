#include "program/Program.h"

#include <SQLiteCpp/Database.h>

namespace {

const QPoint Picker(300, 118);
const QPoint LetterC(200, 330);
const QPoint LetterD(200, 450);
/// Where a row of the list stands, below the first header and the first rows.
const QPoint InARow(5, 600);
const QColor RowTeal("#4191A7");

struct ReadsDuringApply : Program
{
    void startSignedIn(const QStringList& serverOptions = {})
    {
        ASSERT_NO_FATAL_FAILURE(startOn({640, 1136}, 326, {100, 652}, startServer(serverOptions)));
    }

    /// Changes for every device that take the guide many seconds to apply: new products, while the server
    /// is not running.
    void publishChanges(int count)
    {
        SQLite::Database state(folder.filePath("server/server.db").toStdString(), SQLite::OPEN_READWRITE);
        state.exec(QString(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
            INSERT INTO Journal (RegID, CommandType, TableName, ShellCommand, ShellFilter)
            SELECT '', 'INSERT', 'Products', '(ProductID, ExhID, ProductName)',
                   (2000000 + i) || ', ''1001'', ''Garden lantern no. ' || i || '''' FROM n)")
                       .arg(count)
                       .toStdString());
    }
};

} // namespace

/// On a phone the first large synchronisation comes after the sign-in, just as a visitor starts to browse.
TEST_F(ReadsDuringApply, ALetterPickedWhileAMillionChangesAreAppliedShowsItsRowsBeforeTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(startSignedIn());
    ASSERT_NO_FATAL_FAILURE(signInOnAPhone());
    ASSERT_NO_FATAL_FAILURE(click({320, 568}));
    guide.kill();
    server.kill();
    ASSERT_TRUE(guide.waitForFinished() && server.waitForFinished());
    publishChanges(1'000'000);

    // Time enough to open the list before the changes arrive.
    logging = "guide.sync.debug=true";
    ASSERT_NO_FATAL_FAILURE(startSignedIn({"--delay", "4000"}));
    // The notice, Find Exhibitors, Exhibitors A to Z, its picker, and "C".
    for (const QPoint point : {QPoint(320, 652), {400, 500}, {200, 455}, Picker, LetterC})
        ASSERT_NO_FATAL_FAILURE(click(point));
    const QImage letterC = view();

    ASSERT_TRUE(waitForLog("Applying Updates..."));
    ASSERT_NO_FATAL_FAILURE(click(Picker));
    input(QString("mousemove %1 %2 click 1").arg(LetterD.x()).arg(LetterD.y()));
    ASSERT_TRUE(waitFor([&] {
        const QImage now = view();
        return now.pixelColor(InARow) == RowTeal && now != letterC;
    })) << "The rows of D never showed";
    const QImage duringTheApply = view();
    guideLog += guide.readAllStandardError();
    EXPECT_FALSE(guideLog.contains("Finishing Up...")) << "The rows of D came only after the apply";

    ASSERT_TRUE(waitForLog("Finishing Up..."));
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(view(), duringTheApply) << "What showed during the apply was not the list of D";
    EXPECT_EQ(stored("SELECT count(*) FROM Products WHERE ProductID > 2000000"), QStringList{"1000000"});
}
