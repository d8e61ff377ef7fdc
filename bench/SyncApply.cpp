// sync-apply: 50,000 change rows, from the decoded list to the end of the run, while a window animates.
// The baseline runs the same statements, ready made, on bare SQLite in one transaction. Target: at most 2.0.

#include "bench/Figure.h"
#include "globals/AppConfig.h"
#include "globals/AppState.h"
#include "globals/Utility.h"
#include "models/DBModel.h"
#include "remote/RemotingQueue.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"
#include "support/Testing.h"
#include "sync/ChangeBatch.h"
#include "sync/StoredCalls.h"
#include "sync/SyncProcess.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <SQLiteCpp/Database.h>

namespace {

constexpr int ChangeCount = 50'000;
constexpr int Rounds = 7;

constexpr auto ProgressView = R"(
    import QtQuick
    Window {
        property alias status: label.text
        width: 640; height: 1136; visible: true
        Text { id: label; x: 40; y: 500; font.pixelSize: 28; textFormat: Text.PlainText }
        Rectangle {
            y: 560; width: 120; height: 12; color: "teal"
            NumberAnimation on x { from: 0; to: 520; duration: 1000; loops: Animation.Infinite }
        }
    })";

/// Out of every five rows, three add a product, one renames one and one deletes one.
QVariantList changeRows()
{
    QVariantList rows;
    // Builds a row in the form that the server sends: the filter holds the values for an INSERT,
    // but the name of the key column for the other two.
    const auto add = [&rows](const char* type, const QString& command, const QString& filter, int key) {
        rows.append(QVariantMap{{"CommandType", type},
                                {"TableName", "Products"},
                                {"ShellCommand", command},
                                {"ShellFilter", filter},
                                {"TableKey", QString::number(key)}});
    };
    // Each pass adds five rows and uses up three ids, so 10,000 passes make the 50,000 rows, with
    // ids from 1,000,000 to 1,029,999.
    for (int first = 1'000'000; rows.size() < ChangeCount; first += 3) {
        for (int id = first; id < first + 3; ++id) {
            // The first arg fills both places marked %1. The exhibitor ids run from 1001 to 3000
            // and then start over; product 1,000,000 goes to 1001.
            add("INSERT", "(ProductID, ExhID, ProductName)",
                QString("%1, '%2', 'Garden lantern no. %1'").arg(id).arg(1001 + id % 2000), id);
        }
        add("UPDATE", "ProductName='Solar garden lantern'", "ProductID", first);
        // Deletes the second of the three products just added and leaves the renamed first, so the
        // order of the rows matters: each change needs its insert before it.
        add("DELETE", "", "ProductID", first + 1);
    }
    return rows;
}

// Platform, model and sync are built anew for each round, before the clock starts. The gap is the
// caller's, so it keeps the longest over all rounds.
double timeGuide(const DemoServer& server, QQuickWindow& window, double& longestFrameGap)
{
    FakePlatform fakes;
    fakes.files.packageFolder = largeShowDir();
    const AppState state{.myAppServer = server.url()};
    DBModel model(fakes.platform, state);
    require(waitFor([&] { return model.isReady(); }), "The large show did not open");
    RemotingQueue remoting(fakes.platform, state);
    StoredCalls noCalls(model, remoting, fakes.platform, state);
    SyncProcess sync(model, remoting, "bench", noCalls);

    // Also the context of the connections below. The window outlives this call, and without a
    // context that ends here it would go on calling handlers whose variables are gone.
    QEventLoop loop;
    QElapsedTimer sinceDecoded;
    QElapsedTimer sinceFrame;
    double elapsed = 0;
    // Does nothing until the data has arrived, as the timer is not valid before. From then on each
    // frame closes one gap and opens the next.
    const auto endFrameGap = [&] {
        if (sinceFrame.isValid()) {
            longestFrameGap = std::max(longestFrameGap, millisecondsOn(sinceFrame));
            sinceFrame.start();
        }
    };

    // Both clocks start when the answer is there as a decoded list, so the request and its
    // transfer are left out.
    remoting.addEventListener(RemotingEvent::SQLiteDeviceDataPush, &loop, [&](const RemotingEvent&) {
        sinceDecoded.start();
        sinceFrame.start();
    });
    QObject::connect(&window, &QQuickWindow::afterAnimating, &loop, endFrameGap);
    QObject::connect(&sync, &SyncProcess::syncProgress, &loop,
                     [&](const QString& text) { window.setProperty("status", text); });
    QObject::connect(&sync, &SyncProcess::syncProcessFinished, &loop, [&] {
        // Read first, so that the bookkeeping after it is not counted.
        elapsed = millisecondsOn(sinceDecoded);
        // Closes the last gap too; a window that froze until the end of the run would otherwise go
        // unnoticed.
        endFrameGap();
        loop.quit();
    });

    Utility::resetLocalLastSync();
    sync.startSync({});
    loop.exec();
    // The end of the run alone does not prove success. The last progress text has to be the one
    // expected of a complete run.
    require(window.property("status") == "Finishing Up...", "The synchronisation failed");
    return elapsed;
}

double timeBareSqlite(const QByteArrayList& statements)
{
    // A fresh copy for each round, because the inserts change it; the folder is removed on return.
    const QTemporaryDir folder;
    const QString path = folder.filePath(AppConfig::stagingDatabase);
    require(QFile::copy(largeShowDir().filePath(AppConfig::stagingDatabase), path),
            "The large show could not be copied");
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE);
    // The guide, too, has its copy on the disk and has read the schema before the clock starts.
    database.exec("UPDATE MobileConfig SET DeviceID = 'bench'");

    QElapsedTimer timer;
    timer.start();
    // Without an explicit transaction SQLite would commit after every single statement, and the
    // baseline would mostly time the disk.
    database.exec("BEGIN");
    for (const QByteArray& statement : statements)
        database.exec(statement.constData());
    database.exec("COMMIT");
    return millisecondsOn(timer);
}

Comparison measureSyncApply()
{
    // Made once for both sides. The statements come from the guide's own ChangeBatch, so the
    // baseline runs the same SQL but is spared the time of building it.
    const QVariantList rows = changeRows();
    QByteArrayList statements;
    for (const QVariant& row : rows)
        statements.append(ChangeBatch::statementOf(row.toMap()).toUtf8());
    DemoServer server;
    // The server answers each round's push request with these same rows.
    server.setResult(RemotingEvent::SQLiteDeviceDataPush, rows);

    QQmlEngine engine;
    QQmlComponent view(&engine);
    view.setData(ProgressView, {});
    // create() leaves the object to the caller. If the view fails to load or its root is no
    // window, the pointer is null, which the next check catches.
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(view.create()));
    require(window && waitFor([&] { return window->isSceneGraphInitialized(); }), "The window did not open");

    // Only logged, as the figure itself has no place for it.
    double longestFrameGap = 0;
    const Comparison result = compare(
        Rounds, [&] { return timeGuide(server, *window, longestFrameGap); },
        [&] { return timeBareSqlite(statements); });
    qInfo("sync-apply: the longest gap between two frames was %.0f ms", longestFrameGap);
    return result;
}

const Figure SyncApply("sync-apply", "ms", measureSyncApply);

} // namespace
