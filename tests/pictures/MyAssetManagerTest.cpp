/*
 * Fills queues with addresses of local files and of a demo server, and checks which textures a
 * manager then holds and which addresses it reports as failed. Addresses are queued first;
 * loadQueue then starts on those queued so far and gives a future that lists the failures, empty
 * when all went well. The last two tests use the downloader alone, whose answer to a failure is a
 * null picture.
 */
#include "pictures/MyAssetManager.h"

#include "PictureSite.h"
#include "support/Testing.h"

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

struct AssetManager : testing::Test
{
    QUrl file(const QString& name, const QByteArray& bytes)
    {
        return writeFile(folder.filePath(name), bytes);
    }

    QTemporaryDir folder;
    PictureSite site;
    MyAssetManager assets;
};

QByteArray atlasOf(const QByteArray& region)
{
    return "<TextureAtlas><SubTexture name='part' " + region + "/></TextureAtlas>";
}

} // namespace

TEST_F(AssetManager, NamesTexturesByTheirFilesAndAtlasRegions)
{
    QImage sheet(8, 4, QImage::Format_RGB32);
    sheet.fill(Qt::red);
    // The blue pixel sits at the region's top left corner, so it must come out at (0, 0) of the
    // cut texture.
    sheet.setPixelColor(5, 1, Qt::blue);
    sheet.save(folder.filePath("sheet.png"));
    QStringList added;
    QObject::connect(&assets, &MyAssetManager::textureAdded,
                     [&](const QString& name) { added.append(name); });

    assets.enqueue(file("sheet.xml", atlasOf("x='5' y='1' width='3' height='2'")));
    assets.enqueue(site.put("images/a b.jpg", pictureBytes(Qt::green, {8, 4}, "jpeg")));
    // The atlas's sheet, matched by its file name, adds no texture of its own.
    assets.enqueue(QUrl::fromLocalFile(folder.filePath("sheet.png")));

    EXPECT_THAT(answerOf(assets.loadQueue()), IsEmpty());
    EXPECT_THAT(added, testing::UnorderedElementsAre("part", "a b"));
    EXPECT_EQ(assets.getTexture("part").size(), QSize(3, 2));
    EXPECT_EQ(assets.getTexture("part").pixelColor(0, 0), Qt::blue);
}

TEST_F(AssetManager, SkipsAndNamesWhatItCannotLoad)
{
    // Each fails in its own way: 40000 pixels are too wide even at one row, an SVG does not pass
    // under a PNG name, and a region from 7 to 9 leaves a sheet 8 wide.
    const QList<QUrl> bad{
        QUrl::fromLocalFile(folder.filePath("missing.png")),
        file("cut.png", pictureBytes(Qt::red).left(40)),
        file("wide.png", pictureBytes(Qt::red, {40000, 1})),
        file("vector.png", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"),
        file("outside.xml", atlasOf("x='7' y='0' width='2' height='2'")),
        file("sheetless.xml", atlasOf("x='0' y='0' width='2' height='2'")),
        site.addressOf("images/absent.png"),
        QUrl("https://127.0.0.1:1/refused.png"),
    };
    for (const QUrl& address : bad)
        assets.enqueue(address);
    // The sheet for outside.xml, so that the atlas fails by its region and not for want of a
    // sheet.
    assets.enqueue(file("outside.png", pictureBytes(Qt::red)));
    assets.enqueue(file("good.png", pictureBytes(Qt::red)));

    EXPECT_THAT(answerOf(assets.loadQueue()),
                UnorderedElementsAreArray(QUrl::toStringList(bad, QUrl::PreferLocalFile)));
    EXPECT_TRUE(assets.hasTexture("good"));
    EXPECT_FALSE(assets.hasTexture("part"));
}

TEST_F(AssetManager, ScalesDownOnlyWhatIsWiderThanAsked)
{
    // 512 * 640 / 1080 is 303.4 and gives 303 rows; a single row would shrink to 0.32 and is kept
    // at 1.
    assets.enqueue(file("wide.jpg", pictureBytes(Qt::red, {1080, 512}, "jpeg")), {}, 640);
    assets.enqueue(file("line.png", pictureBytes(Qt::red, {2000, 1})), {}, 640);
    assets.enqueue(file("narrow.png", pictureBytes(Qt::red, {320, 50})), {}, 640);

    EXPECT_THAT(answerOf(assets.loadQueue()), IsEmpty());
    EXPECT_EQ(assets.getTexture("wide").size(), QSize(640, 303));
    EXPECT_EQ(assets.getTexture("line").size(), QSize(640, 1));
    EXPECT_EQ(assets.getTexture("narrow").size(), QSize(320, 50));
}

TEST_F(AssetManager, ChecksAtOnceWhatItDecodesOnDemand)
{
    const QByteArray bytes = pictureBytes(Qt::red, {400, 300});
    // Half of the bytes still hold the size at the front, so reading that alone would not reveal
    // the cut.
    const QStringList bad{folder.filePath("missing.jpg"),
                          file("cut.png", bytes.left(bytes.size() / 2)).toLocalFile()};
    for (const QString& path : bad)
        assets.enqueueOnDemand(path);
    assets.enqueueOnDemand(file("good.png", bytes).toLocalFile());

    EXPECT_THAT(answerOf(assets.loadQueue()), UnorderedElementsAreArray(bad));
    EXPECT_FALSE(assets.hasTexture("cut"));
    EXPECT_EQ(assets.find("good").size(), QSize(400, 300));
    EXPECT_EQ(assets.getTexture("good").pixelColor(399, 299), Qt::red);
}

TEST_F(AssetManager, AStalledLoadHoldsUpNoOtherAndIsSharedWithALaterOneOfItsPicture)
{
    site.server.setFault(DemoServer::Fault::Stall);
    const QUrl slowPicture = site.put("images/slow.png", pictureBytes(Qt::red));
    assets.enqueue(slowPicture);
    const auto slow = assets.loadQueue();
    assets.enqueue(file("quick.png", pictureBytes(Qt::red)));
    assets.enqueue(slowPicture, "slow again");

    // This load waits for the slow picture too, so the test watches for the texture instead of the
    // answer.
    const auto quick = assets.loadQueue();
    EXPECT_TRUE(waitFor([&] { return assets.hasTexture("quick"); }));
    EXPECT_FALSE(assets.hasTexture("slow"));

    site.server.release();
    EXPECT_THAT(answerOf(slow), IsEmpty());
    EXPECT_THAT(answerOf(quick), IsEmpty());
    EXPECT_TRUE(assets.hasTexture("slow") && assets.hasTexture("slow again"));
    // One download served both loads and both names.
    EXPECT_THAT(site.requests(), testing::ElementsAre("images/slow.png"));
}

TEST_F(AssetManager, HoldsFinishedLoadsBackWhileDeactivated)
{
    assets.setDeactivated(true);
    assets.enqueue(QUrl("ftp://127.0.0.1/a.png"));
    QStringList failures;
    assets.loadQueue().then(&assets, [&](const QStringList& answer) { failures = answer; });
    // A load by a second manager, begun later and awaited to its end, gives the held one time in
    // which a premature answer would show.
    MyAssetManager active;
    active.enqueue(file("later.png", pictureBytes(Qt::red)));
    answerOf(active.loadQueue());
    EXPECT_THAT(failures, IsEmpty());

    assets.setDeactivated(false);
    EXPECT_TRUE(waitFor([&] { return !failures.isEmpty(); }));
}

TEST(Downloader, GivesUpOnAStalledServerAndReadsNoLocalFile)
{
    PictureSite site;
    site.server.setFault(DemoServer::Fault::Stall);
    Downloader downloader;

    EXPECT_TRUE(
        answerOf(downloader.getPicture(site.put("logos/a.png", pictureBytes(Qt::red)), 50ms)).isNull());
    // The file exists and is a whole picture, so only its address can be the reason for the null
    // answer.
    EXPECT_TRUE(
        answerOf(downloader.getPicture(writeFile(site.folder.filePath("b.png"), pictureBytes(Qt::red))))
            .isNull());
}

TEST(Downloader, AnswersMoreRequestsThanRunAtOnceAndMayBeDestroyedByAnAnswer)
{
    PictureSite site;
    const QUrl address = site.put("logos/a.png", pictureBytes(Qt::red));
    auto downloader = std::make_unique<Downloader>();
    int remaining = 20;

    for (int i = 0; i < 20; ++i) {
        // The downloader is the context of its own continuations, and the last of them destroys
        // it; all 20 must be answered to get there.
        downloader->getPicture(address).then(downloader.get(), [&](const QImage& picture) {
            EXPECT_FALSE(picture.isNull());
            if (--remaining == 0)
                downloader.reset();
        });
    }
    EXPECT_TRUE(waitFor([&] { return !downloader; }));
}
