/*
 * Runs the asset, hall and banner loaders against a demo server and a test database, and checks
 * what they leave behind. A test names pictures in the database, puts them on the site or in
 * storage, then runs a loader and waits for its signal or answer. Afterwards it compares the
 * textures in memory, the stored files, the hall dates and the requests that reached the server.
 * Loaders in one test share the store and the texture manager, so a later run finds what an
 * earlier one stored.
 */
#include "pictures/BannerLoader.h"
#include "pictures/GlobalAssetManager.h"
#include "pictures/HallBGLoader.h"

#include "PictureSite.h"
#include "pictures/MyAssetManager.h"
#include "pictures/PictureStore.h"
#include "remote/RemotingQueue.h"
#include "support/FakeClock.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Group = GlobalAssetManager::Group;

namespace {

const QString OldDate = "2016-09-01 10:00:30";
const QString Now = "2016-10-19 09:00:00";

// Takes the date as local time and hands it over in UTC, so a loader has to compare moments and
// not the printed digits.
QVariant modDate(const QString& name, const QString& date)
{
    return QVariantMap{{"Name", name},
                       {"DateLastModified", QDateTime::fromString(date, Qt::ISODate).toUTC()}};
}

struct Loaders : testing::Test
{
    // The queue is an optional because it is built only here, after the state has been given the
    // server's address. The tables are emptied so that a test sees just the pictures it adds and
    // three halls, all equally old.
    Loaders()
    {
        db.state.myAppServer = site.server.url();
        remote.emplace(db.fakes.platform, db.state);
        db.sql("DELETE FROM MobileDrillItems");
        db.setCommand("GetTextImages", "SELECT 'text.png' AS Image");
        db.sql("DELETE FROM Halls");
        db.sql(
            "INSERT INTO Halls (HallID, HallBackgroundDate) VALUES ('B', @Date), ('C', @Date), ('OO', @Date)",
            {{"@Date", OldDate}});
        setNewerHalls({});
    }

    void addDrillPictures(const QStringList& names)
    {
        for (const QString& name : names)
            db.sql("INSERT INTO MobileDrillItems (Image) VALUES (@Image)", {{"@Image", name}});
    }

    // The date lies between OldDate and Now: a hall still at OldDate is outdated by it, and one
    // refreshed at Now no longer is.
    void setNewerHalls(const QStringList& fileNames)
    {
        QVariantList records;
        for (const QString& name : fileNames)
            records.append(modDate(name, "2016-10-01 00:00:00"));
        site.server.setResult("getShowHallBGImageModDates", records);
    }

    /// Drops the loader the moment it reports, as its owners do.
    void load(Group group)
    {
        auto loader = std::make_unique<GlobalAssetManager>(db.model, *remote, assets, db.state, store, group);
        QObject::connect(loader.get(), &GlobalAssetManager::loadComplete, [&loader] { loader.reset(); });
        loader->start();
        ASSERT_TRUE(waitFor([&] { return !loader; }));
    }

    QString refreshHalls()
    {
        HallBGLoader loader(db.model, *remote, db.state, store);
        // Appended to, not assigned, so a loader that reports twice before the wait ends shows up
        // as a longer word.
        QString outcome;
        QObject::connect(&loader, &HallBGLoader::loadComplete, [&] { outcome += "complete"; });
        QObject::connect(&loader, &HallBGLoader::loadFailed, [&] { outcome += "failed"; });
        loader.start();
        EXPECT_TRUE(waitFor([&] { return !outcome.isEmpty(); }));
        return outcome;
    }

    QStringList hallDates() { return db.texts("SELECT HallBackgroundDate FROM Halls ORDER BY HallID"); }

    const QByteArray red = pictureBytes(Qt::red);
    FakeClock clock{QDateTime::fromString(Now, Qt::ISODate)};
    PictureSite site;
    TestDatabase db;
    QDir storage = db.fakes.files.storage();
    PictureStore store{storage};
    std::optional<RemotingQueue> remote;
    MyAssetManager assets;
};

} // namespace

TEST_F(Loaders, ADrillLoadStoresWhatItFetchesPastAnyBadPicture)
{
    addDrillPictures({"absent.png", "corrupt.png", "../up.png", "odd.gif", "a.png", "a.png", "b.jpg"});
    site.put("images/corrupt.png", "no picture");
    for (const char* name : {"up.png", "images/odd.gif", "images/a.png", "images/b.jpg", "images/text.png"})
        site.put(name, red);

    load(Group::Drill);
    // odd.gif becomes a texture although it is not kept in storage; text.png belongs to another
    // group and stays out.
    for (const char* name : {"odd", "a", "b"})
        EXPECT_TRUE(assets.hasTexture(name)) << name;
    for (const char* name : {"corrupt", "up", "text"})
        EXPECT_FALSE(assets.hasTexture(name)) << name;

    EXPECT_THAT(storage.entryList({"*.png", "*.jpg", "*.gif"}), ElementsAre("a.png", "b.jpg"));
    // ../up.png is never asked for, though the site has a picture there, and a.png is asked for
    // once despite its two rows.
    EXPECT_THAT(site.requests(), UnorderedElementsAre("images/absent.png", "images/corrupt.png",
                                                      "images/odd.gif", "images/a.png", "images/b.jpg"));
}

TEST_F(Loaders, TheFullLoadTakesStoredPicturesWithoutAskingAndRefreshesTheHalls)
{
    addDrillPictures({"a.png"});
    writeFile(storage.filePath("a.png"), red);
    writeFile(storage.filePath("text.png"), red);
    setNewerHalls({"C.png"});
    site.put("v5resources/bgimages/C.png", red);

    load(Group::All);

    EXPECT_TRUE(assets.hasTexture("a") && assets.hasTexture("text"));
    EXPECT_THAT(site.requests(), ElementsAre("v5resources/bgimages/C.png"));
    EXPECT_THAT(hallDates(), ElementsAre(OldDate, Now, OldDate));
}

TEST_F(Loaders, EveryGroupEndsWithoutANetwork)
{
    addDrillPictures({"a.png", "missing.png"});
    writeFile(storage.filePath("a.png"), red);
    // With no network a.png can only come from storage, and missing.png from nowhere, yet each
    // load must still report.
    db.fakes.reachability.reachable = false;
    site.server.setFault(DemoServer::Fault::Drop);

    for (const Group group : {Group::All, Group::Drill, Group::Text, Group::Hall})
        load(group);

    EXPECT_TRUE(assets.hasTexture("a"));
}

TEST_F(Loaders, TheHallRefreshStopsAtAFailureAndGoesOnFromThereNextTime)
{
    writeFile(storage.filePath("B.png"), pictureBytes(Qt::blue));
    setNewerHalls({"B.png", "C.png", "OO.png"});
    site.put("v5resources/bgimages/B.png", red);
    site.put("v5resources/bgimages/OO.png", red);

    // B is replaced and dated, C is absent and ends the run, so OO keeps its old date although the
    // site has its picture.
    EXPECT_EQ(refreshHalls(), "failed");
    EXPECT_EQ(QImage(storage.filePath("B.png")).pixelColor(0, 0), Qt::red);
    EXPECT_THAT(hallDates(), ElementsAre(Now, OldDate, OldDate));

    site.put("v5resources/bgimages/C.png", red);
    // Each hall is dated as soon as it is stored, so the second run skips B, whose date is now
    // later than the server's, and begins at C.
    EXPECT_EQ(refreshHalls(), "complete");
    EXPECT_THAT(hallDates(), ElementsAre(Now, Now, Now));
    EXPECT_THAT(site.requests().replaceInStrings("v5resources/bgimages/", ""),
                ElementsAre("B.png", "C.png", "C.png", "OO.png"));
}

TEST(OutdatedHalls, AreThoseRecordedBeforeTheServersDateToTheMinute)
{
    // The recorded time counts without its seconds: 10:00:30 is taken as 10:00:00, so a server
    // date of 10:00:00 is no newer but 10:00:10 is. An empty or unreadable recorded date, another
    // hall's record and a record without a date do not make the hall outdated.
    const struct
    {
        QString recorded;
        QVariant record;
        bool isOutdated;
    } cases[]{
        {OldDate, modDate("B.png", "2016-09-01 10:00:00"), false},
        {OldDate, modDate("B.png", "2016-09-01 10:00:10"), true},
        {OldDate, modDate("C.png", Now), false},
        {"", modDate("B.png", Now), false},
        {"soon", modDate("B.png", Now), false},
        {OldDate, QVariantMap{{"Name", "B.png"}}, false},
        {OldDate, "not a record", false},
    };
    for (const auto& each : cases) {
        const Rows halls{Row{{"HallID", "B"}, {"HallBackgroundDate", each.recorded}}};
        EXPECT_EQ(outdatedHalls({each.record}, halls).contains("B"), each.isOutdated) << &each - cases;
    }
}

TEST_F(Loaders, ABannerCrossesTheNetworkOnceAndIsShownAsStored)
{
    site.put("banners/ad.v2.png", pictureBytes(Qt::transparent));
    BannerLoader loader(assets, db.state, store);

    EXPECT_EQ(answerOf(loader.loadBanner("ad.v2.png")).pixelColor(0, 0), Qt::white);
    // Equal cache keys mean that both are the same image, shared and not decoded again.
    EXPECT_EQ(answerOf(loader.loadBanner("ad.v2.png")).cacheKey(), assets.getTexture("ad").cacheKey());
    // Without the texture the answer has to come from storage, which the single request below
    // confirms.
    assets.removeTexture("ad");
    EXPECT_FALSE(answerOf(loader.loadBanner("ad.v2.png")).isNull());

    EXPECT_THAT(site.requests(), ElementsAre("banners/ad.v2.png"));
}

TEST_F(Loaders, ABannerThatCannotBeHadIsAnsweredWithNoPicture)
{
    site.put("banners/page.png", "<html>Welcome to the hotel</html>");
    // Lies one level above the banners, so only a refusal of the name keeps ../up.png from being
    // found.
    site.put("up.png", red);
    writeFile(storage.filePath("broken.png"), "no picture");
    BannerLoader loader(assets, db.state, store);

    for (const char* name : {"absent.png", "page.png", "broken.png", "../up.png", "none"})
        EXPECT_TRUE(answerOf(loader.loadBanner(name)).isNull()) << name;
    EXPECT_FALSE(storage.exists("page.png"));
}
