#include "globals/AppConfig.h"
#include "models/Sql.h"
#include "soak/Dice.h"
#include "soak/GuideProcess.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>

#include <SQLiteCpp/Database.h>

#include <iostream>

using namespace std::chrono_literals;
using Phase = GuideProcess::Phase;
using testing::AnyOf;

namespace {

constexpr int KillCount = 200;
/// Enough to overflow SQLite's cache, so that the transaction writes into the file long before its commit.
constexpr int ChangeCount = 10'000;

const QStringList PhaseNames{"before the copy",     "inside the copy",        "before the download",
                             "inside the download", "inside the transaction", "after the transaction"};

QList<ChangeRow> largeBatch()
{
    QList<ChangeRow> rows{{"UPDATE", "Exhibitors", "ExhName='Renamed'", "ExhID", "1001"}};
    for (int row = 0; row < ChangeCount; ++row) {
        rows.append({"INSERT", "Exhibitors", "(ExhID, ExhName, Address1)",
                     QString("'new%1', 'Newcomer %1', hex(zeroblob(200))").arg(row)});
    }
    rows.append({"DELETE", "Exhibitors", {}, "ExhID", "1002"});
    return rows;
}

QSet<QString> filesIn(const QDir& folder)
{
    QSet<QString> names;
    for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        names.insert(folder.relativeFilePath(files.next()));
    return names;
}

/// Whether the database in \a folder is sound, and what it holds of each thing that the run changes.
QString contentsOf(const QDir& folder)
{
    // On a copy, since rolling back what a kill has left is for the next start to do. A kill while changes
    // are applied leaves a write-ahead log, which may hold a commit that the file does not have yet.
    const QTemporaryDir scratch;
    for (const QString suffix : {"", "-journal", "-wal"}) {
        const QString name = AppConfig::stagingDatabase + suffix;
        QFile::copy(folder.filePath(name), scratch.filePath(name));
    }

    SQLite::Database show(scratch.filePath(AppConfig::stagingDatabase).toStdString(), SQLite::OPEN_READWRITE);
    return show
        .execAndGet(R"(
        SELECT printf('integrity %s, %d exhibitors, %d renamed, %d saved, date moved %d',
                      (SELECT group_concat(integrity_check) FROM pragma_integrity_check),
                      (SELECT count(*) FROM Exhibitors),
                      (SELECT count(*) FROM Exhibitors WHERE ExhName = 'Renamed'),
                      (SELECT count(*) FROM MyExhibitors),
                      (SELECT AppDataSyncDate > '2020' FROM MobileConfig)))")
        .getText();
}

struct Kills : testing::Test
{
    /// Installs the guide with a visitor signed in, so that a first start goes on to synchronise untouched.
    Kills()
    {
        QFile::copy(buildDir().filePath("show-guide"), folder.filePath("show-guide"));
        package.mkpath(package.path());
        for (const QFileInfo& entry : packageDir().entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.isDir())
                QFile::link(entry.filePath(), package.filePath(entry.fileName()));
            else
                QFile::copy(entry.filePath(), package.filePath(entry.fileName()));
        }
        SQLite::Database show(package.filePath(AppConfig::stagingDatabase).toStdString(),
                              SQLite::OPEN_READWRITE);
        runSql(show, "INSERT INTO RegisteredUsers (RegID) VALUES (@RegID)", {{"@RegID", DemoAccount::RegID}});
        ServerState(serverState).publish(largeBatch());
    }

    /// Learns from an undisturbed first start how long each phase takes, and what it leaves in storage.
    void rehearse()
    {
        GuideProcess guide(package, storage, serverState);
        QElapsedTimer timer;
        for (int phase = 0; phase < PhaseNames.size(); ++phase) {
            timer.start();
            ASSERT_TRUE(
                guide.runUntil([&] { return guide.phase() > Phase(phase) || guide.hasSynchronised(); }));
            durations.append(timer.nsecsElapsed());
        }
        while (std::exchange(files, filesIn(storage)) != filesIn(storage))
            ASSERT_TRUE(guide.runFor(5s));
        guide.kill();

        unchanged = contentsOf(package);
        changed = contentsOf(storage);
        ASSERT_TRUE(changed.startsWith("integrity ok") && changed != unchanged) << changed;
    }

    void killAFirstStart()
    {
        storage.removeRecursively();
        GuideProcess guide(package, storage, serverState);
        const qsizetype aim = dice.below(PhaseNames.size());
        ASSERT_TRUE(guide.runUntil([&] { return guide.phase() >= Phase(aim); }));
        ASSERT_TRUE(guide.runFor(std::chrono::nanoseconds(dice.below(durations[aim]))));
        ++hits[int(guide.kill())];

        if (storage.exists(AppConfig::stagingDatabase)) {
            EXPECT_THAT(contentsOf(storage), AnyOf(unchanged, changed));
        }
        expectWholePictures();
    }

    void startAgain()
    {
        GuideProcess guide(package, storage, serverState);
        EXPECT_TRUE(guide.runUntil([&] { return guide.hasSynchronised(); }));
        // Neither is anything missing, nor has anything been left lying about.
        EXPECT_TRUE(guide.runUntil([&] { return filesIn(storage) == files; }))
            << "Missing: " << (files - filesIn(storage)).values().join(' ')
            << "\nLitter: " << (filesIn(storage) - files).values().join(' ');
        guide.kill();

        EXPECT_EQ(guide.complaints(), "");
        EXPECT_EQ(contentsOf(storage), changed);
    }

    void expectWholePictures() const
    {
        for (const QFileInfo& file : storage.entryInfoList({"*.png", "*.jpg"}, QDir::Files))
            EXPECT_FALSE(QImage(file.filePath()).isNull()) << file.fileName();
    }

    Dice dice;
    QTemporaryDir folder;
    QDir package{folder.filePath("package")};
    QDir storage{folder.filePath("storage")};
    const QString serverState = folder.filePath("server");

    QList<qint64> durations;
    QSet<QString> files;
    QString unchanged;
    QString changed;
    QList<int> hits = QList<int>(PhaseNames.size());
};

} // namespace

TEST_F(Kills, LeaveAllOfARunOrNoneAndTheNextStartWorks)
{
    rehearse();
    for (int kill = 1; kill <= KillCount && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "Kill " << kill);
        killAFirstStart();
        startAgain();
        if (kill % 20 == 0)
            std::cout << kill << " kills" << std::endl;
    }

    for (int phase = 0; phase < PhaseNames.size(); ++phase)
        std::cout << hits[phase] << " kills " << PhaseNames[phase] << '\n';
    EXPECT_GT(hits[int(Phase::Copying)], 0);
    EXPECT_GT(hits[int(Phase::Applying)], 0);
}
