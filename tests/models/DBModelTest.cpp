/*
 * Tests how a DBModel starts from a packaged database and in which order it works off requests
 * afterwards. Each call of start() builds a new model over the same FakePlatform, so the storage
 * outlives the model as it does between two runs of an app. Those tests change the package, the
 * storage or the device and then look at the message, the readiness and the files left behind. The
 * others use a TestDatabase, some with semaphores that hold a job halfway so that requests are
 * certain to arrive during it.
 */
#include "models/DBModel.h"

#include "globals/AppConfig.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"
#include "support/Unwritable.h"

#include <QSemaphore>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A file that cannot be opened reads as empty, so a comparison with real content still fails.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The starts of the guide on one device.
struct DBModelStart : testing::Test
{
    /// Returns the message of a failed start; empty once the model is ready.
    QString start()
    {
        // emplace() destroys the model of the previous start before it builds the new one, so the
        // old one has shut down by the time the new one looks at the storage.
        model.emplace(fakes.platform, state);
        const QObject owner;
        // Stays empty until the model reports something. An empty message is itself an outcome,
        // namely success, so a plain string could not tell the two apart.
        std::optional<QString> outcome;
        model->addEventListener(DBModel::READY, &owner, [&](const Rows&) { outcome = ""; });
        QObject::connect(&*model, &DBModel::failed, &owner,
                         [&](const QString& message) { outcome = message; });
        // After a timeout the empty string returned below looks like success, but this expectation
        // has then already failed the test.
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or("");
    }

    // Hidden files count too, so that a leftover under a dotted name does not go unseen.
    QStringList storedFiles() const { return fakes.files.storage().entryList(QDir::Files | QDir::Hidden); }

    FakePlatform fakes;
    AppState state;
    // Declared after the platform and the state that it is given, and so destroyed before them.
    std::optional<DBModel> model;
    // Its initialiser reads fakes, which must therefore be declared above it.
    const QString stored = fakes.files.storage().filePath(AppConfig::stagingDatabase);
};

} // namespace

TEST_F(DBModelStart, CopiesThePackagedDatabaseOnceAndKeepsTheWritesMadeJustBeforeTheEnd)
{
    ASSERT_EQ(start(), "");
    EXPECT_TRUE(model->isFirstTimeOpen);
    // Nobody waits for these writes. The next start() destroys the model at once, so they survive
    // only if the queue is worked off in full, and in order, since the last one must win.
    for (const QString id : {"first", "second", "last"})
        model->writeDeviceID(id);

    ASSERT_EQ(start(), "");
    EXPECT_FALSE(model->isFirstTimeOpen);
    EXPECT_THAT(column(answerOf(model->getDeviceID()), "DeviceID"), ElementsAre("last"));
    EXPECT_THAT(storedFiles(), ElementsAre(AppConfig::stagingDatabase));
}

TEST_F(DBModelStart, PrefersTheProductionDatabase)
{
    const QTemporaryDir package;
    // Both names hold the same content, so only the name of the stored file tells which one was
    // taken.
    for (const QString& name : {AppConfig::stagingDatabase, AppConfig::productionDatabase})
        ASSERT_TRUE(QFile::copy(packageDir().filePath(AppConfig::stagingDatabase), package.filePath(name)));
    fakes.files.packageFolder = QDir(package.path());

    ASSERT_EQ(start(), "");
    EXPECT_THAT(storedFiles(), ElementsAre(AppConfig::productionDatabase));
}

TEST_F(DBModelStart, KeepsTheDatabaseOutOfBackupsOnIOSAlone)
{
    ASSERT_EQ(start(), "");
    EXPECT_THAT(fakes.files.excludedFromBackup, IsEmpty());

    // The database is already in storage from the start above, so this also shows that the
    // exclusion does not depend on a fresh copy.
    fakes.device.maker = "Test iOS";
    ASSERT_EQ(start(), "");
    EXPECT_THAT(fakes.files.excludedFromBackup, ElementsAre(stored));
}

TEST_F(DBModelStart, AFailedCopyIsReportedAndLeavesNothingInTheWayOfTheNextStart)
{
    const QTemporaryDir emptyPackage;
    fakes.files.packageFolder = QDir(emptyPackage.path());
    EXPECT_THAT(start().toStdString(), HasSubstr("could not be copied"));
    // A partial copy left here would be found by the next start and taken for the visitor's own
    // database.
    EXPECT_THAT(storedFiles(), IsEmpty());

    fakes.files.packageFolder = packageDir();
    EXPECT_EQ(start(), "");
    EXPECT_TRUE(model->isFirstTimeOpen);
}

TEST_F(DBModelStart, ABadPackageLeavesStorageAsItWasAndAGoodOneStartsNextTime)
{
    const QByteArray good = contentOf(packageDir().filePath(AppConfig::stagingDatabase));
    const QTemporaryDir scratch;
    // The connection is a temporary that closes at the end of the statement, so the file is
    // complete when it is read below. It is a sound database that lacks the MobileCommands table.
    SQLite::Database(scratch.filePath("plain.db").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE Exhibitors (ExhID)");
    QByteArray holed = good;
    // Integer division rounds the middle of the file down to a multiple of 4096, so one aligned
    // block is wiped. With 45056 bytes, half is 22528, which gives block 5 at offset 20480.
    holed.replace(good.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\0'));
    const std::pair<const char*, QByteArray> packages[] = {
        {"cut short", good.first(good.size() - 4096)},
        {"with a page of zeros", holed},
        {"without named commands", contentOf(scratch.filePath("plain.db"))},
        {"not a database", QByteArray(4096, 'x')},
    };
    for (const auto& [what, content] : packages) {
        SCOPED_TRACE(what);
        const QTemporaryDir package;
        QFile file(package.filePath(AppConfig::stagingDatabase));
        // The file stays open during the start, so its buffer must be flushed for other readers to
        // see the content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush());
        fakes.files.packageFolder = QDir(package.path());
        EXPECT_THAT(start().toStdString(), HasSubstr("could not be read"));
        EXPECT_THAT(storedFiles(), IsEmpty());

        fakes.files.packageFolder = packageDir();
        EXPECT_EQ(start(), "");
        EXPECT_TRUE(model->isFirstTimeOpen);
        // Closes the database before its files are deleted, so that the next package meets an
        // empty storage again.
        model.reset();
        for (const QString& name : storedFiles())
            ASSERT_TRUE(fakes.files.storage().remove(name));
    }
}

TEST_F(DBModelStart, ADatabaseThatCannotBeOpenedIsReportedAndItsRequestsStillEnd)
{
    // A folder under the database's name exists but cannot be opened as a file.
    ASSERT_TRUE(QDir().mkdir(stored));

    EXPECT_THAT(start().toStdString(), HasSubstr("could not be opened"));
    // A request to a model that failed to start must still be answered, if only with no rows, or
    // whoever asked would wait for good.
    EXPECT_THAT(answerOf(model->getDeviceID()), IsEmpty());
}

TEST_F(DBModelStart, ADamagedDatabaseIsReportedAndLeftUntouched)
{
    const QByteArray damaged(4096, 'x');
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    EXPECT_THAT(start().toStdString(), HasSubstr("could not be read"));
    EXPECT_FALSE(model->isReady());
    // The damaged file may still hold the visitor's entries, so it is neither replaced by the
    // packaged one nor altered.
    EXPECT_EQ(contentOf(stored), damaged);
}

TEST_F(DBModelStart, StorageThatCannotBeWrittenIsReportedBeforeAnyWriteIsLost)
{
    ASSERT_EQ(start(), "");
    model.reset();
    const QString folder = fakes.files.storage().path();
    // The file alone is not enough: SQLite also has to create its journal beside it, so a folder
    // that takes no new files stops writes as well.
    for (const QString& target : {stored, folder}) {
        SCOPED_TRACE(target.toStdString());
        const Unwritable unwritable(target);
        // Some users, such as root, may write whatever the permissions say; the case cannot be set
        // up for them.
        if (!unwritable.isInForce())
            GTEST_SKIP() << "Nothing here makes a file unwritable for this user";
        EXPECT_THAT(start().toStdString(), HasSubstr("does not let the guide save its show data"));
        EXPECT_FALSE(model->isReady());
    }
    // Each Unwritable ended with its round, so the same storage works again.
    EXPECT_EQ(start(), "");
    EXPECT_THAT(storedFiles(), ElementsAre(AppConfig::stagingDatabase));
}

TEST(DBModel, AnswersEachRequestOnceAndInOrderAlsoWhenItFails)
{
    TestDatabase db;
    db.setCommand("GetPavilions", "SELECT * FROM NoSuchTable");
    db.setCommand("GetBanners", "");

    const QObject owner;
    QStringList heard;
    for (const EventType type : {DBModel::GET_HALL_NAME, DBModel::GET_PAVS, DBModel::GET_BANNERS})
        db.model.addEventListener(type, &owner, [&heard, type](const Rows& rows) {
            heard.append(type + ": " + QString::number(rows.size()));
        });
    // value(0) of an empty answer is an empty row, so a failed request is noted with nothing after
    // the colon.
    const auto note = [&heard](const Rows& rows) { heard.append("own: " + rows.value(0).text("HallID")); };

    db.model.getHallName("B").then(&owner, note);
    db.model.getPavs().then(&owner, note);
    db.model.getBanners().then(&owner, note);
    db.model.getHallName("C").then(&owner, note);
    // Answers come in the order of the requests, so once this last one is in, the four before it
    // are too.
    answerOf(db.model.getSQLVersion());

    // Listeners for the type hear an answer before the handler of the request itself. The command
    // on a missing table and the empty one both give zero rows and hold up nothing behind them.
    EXPECT_THAT(heard, ElementsAre("getHallName: 1", "own: B", "getPavs: 0", "own: ", "getBanners: 0",
                                   "own: ", "getHallName: 1", "own: C"));
}

TEST(DBModel, AReloadTakesTheLaterOfTwoCommandsEvenIfItUsesFewerParameters)
{
    TestDatabase db;
    db.setCommand("SearchExhibitorsByName", "SELECT 'old' AS Version, @SearchText, @RegID");
    db.sql("INSERT INTO MobileCommands (FunctionName, Command) VALUES ('SearchExhibitorsByName', 'SELECT "
           "''new'' AS Version')");

    const auto reload = db.model.getCommandsQuery();
    // The reload has been asked for but not yet waited for, and a search made now still runs the
    // old command.
    EXPECT_THAT(column(answerOf(db.model.getExhByName("%")), "Version"), ElementsAre("old"));
    answerOf(reload);
    // The row inserted later wins. It uses neither @SearchText nor @RegID, and values offered for
    // them must not make it fail.
    EXPECT_THAT(column(answerOf(db.model.getExhByName("%")), "Version"), ElementsAre("new"));
}

TEST(DBModel, AFailedReloadKeepsTheCommandsAndIsReadyAllTheSame)
{
    TestDatabase db;
    db.sql("DROP TABLE MobileCommands");
    int readyCount = 0;
    db.model.addEventListener(DBModel::READY, &db.model, [&](const Rows&) { ++readyCount; });

    answerOf(db.model.getCommandsQuery());

    // The failed reload still reports READY, once, so that whoever waits for it can go on.
    EXPECT_EQ(readyCount, 1);
    EXPECT_FALSE(answerOf(db.model.getHallsQuery()).isEmpty());
}

TEST(DBModel, AWriteAskedForDuringAJobWaitsBehindItAndSurvivesItsRollback)
{
    TestDatabase db;
    QSemaphore writeAskedFor;
    db.model.sqlConn.run([&writeAskedFor](SQLite::Database& database) {
        runSql(database, "BEGIN");
        runSql(database, "DELETE FROM MobileConfig");
        // Holds the transaction open until the write has been asked for. Were the write let in
        // between, the ROLLBACK below would undo it.
        writeAskedFor.acquire();
        return runSql(database, "ROLLBACK");
    });

    db.model.writeDeviceID("kept");
    writeAskedFor.release();

    EXPECT_EQ(db.text("SELECT DeviceID FROM MobileConfig"), "kept");
}

/// A synchronisation's changes take seconds, and the visitor goes on browsing meanwhile.
TEST(DBModel, ReadsDuringAnApplyAnswerAtOnceFromTheLastCommitWhileWritesWaitBehindIt)
{
    TestDatabase db;
    // The three semaphores set the course: changed lets the job commit, committed tells the test
    // that it has, and ended lets the job return.
    QSemaphore changed;
    QSemaphore committed;
    QSemaphore ended;
    const auto applied = db.model.applyChanges([&](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        runSql(database, "UPDATE Halls SET display = 'Renamed Hall' WHERE HallID = 'B'");
        runSql(database, "UPDATE MobileConfig SET DeviceID = 'from the server'");
        // Both updates are made but not committed while the job waits here, which is when the
        // first reads below must be answered.
        changed.acquire();
        transaction.commit();
        committed.release();
        ended.acquire();
        return true;
    });
    QStringList heard;
    applied.then(&db.model, [&heard] { heard.append("applied"); });

    EXPECT_THAT(column(answerOf(db.model.getHallName("B")), "display"), ElementsAre("Garden Hall (B)"));
    // This write has to wait for the job. If it ran earlier, the server's DeviceID would overwrite
    // the visitor's.
    db.model.writeDeviceID("the visitor's").then(&db.model, [&heard] { heard.append("written"); });
    // A read asked for after the waiting write is answered nonetheless, so reads do not queue
    // behind writes here.
    EXPECT_THAT(column(answerOf(db.model.getExhByAlpha("C")), "ExhName"), Contains("Calloran Nurseries"));
    changed.release();
    // Without this wait the next read could come before the commit and still find the old name.
    committed.acquire();
    EXPECT_THAT(column(answerOf(db.model.getHallName("B")), "display"), ElementsAre("Renamed Hall"));
    // The commit is visible, but the job has not returned, so neither the apply nor the write
    // behind it may have been reported.
    EXPECT_THAT(heard, IsEmpty());
    ended.release();

    EXPECT_EQ(answerOf(applied), true);
    EXPECT_EQ(db.text("SELECT DeviceID FROM MobileConfig"), "the visitor's");
    EXPECT_THAT(heard, ElementsAre("applied", "written"));
    // The log held the changes only while they were applied.
    EXPECT_TRUE(waitFor([&] { return db.text("PRAGMA journal_mode") == "delete"; }));
    // SQLite keeps its write-ahead log and the index to it in these two files, and removes them on
    // leaving that mode.
    const QString path = db.fakes.files.storage().filePath(AppConfig::stagingDatabase);
    EXPECT_FALSE(QFile::exists(path + "-wal") || QFile::exists(path + "-shm"));
}
