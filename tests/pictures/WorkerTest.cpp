/*
 * Exercises the link that passes asset loads to a worker as commands and brings the results back.
 * The fixture records each command the link emits and waits for the first, so a test starts with
 * the configuration already in the record. Loads come either through a MyAssetManager or straight
 * from loadAsset, whose answers arrive later.
 */
#include "pictures/WorkerLink.h"

#include "PictureSite.h"
#include "pictures/MyAssetManager.h"
#include "pictures/WorkerAssetLoader.h"
#include "support/FakePlatform.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

struct Worker : testing::Test
{
    Worker()
    {
        // Connected before start, so that the very first command is recorded too.
        QObject::connect(&link, &WorkerLink::mainToWorker, &link,
                         [this](const WorkerCommand& command) { sent.append(command); });
        link.start(fakes.platform);
        EXPECT_TRUE(waitFor([this] { return !sent.isEmpty(); }));
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        return writeFile(fakes.files.storageFolder.filePath(name), bytes).toString();
    }

    FakePlatform fakes;
    PictureSite site;
    QList<WorkerCommand> sent;
    // Declared last and so destroyed first, while the list that its connected lambda appends to
    // still exists.
    WorkerLink link;
};

} // namespace

TEST_F(Worker, IsConfiguredOnceAndHandedLoadsOnlyWhenEnabled)
{
    MyAssetManager assets;
    assets.setWorker(&link);

    assets.enqueue(site.put("a.png", pictureBytes(Qt::red)));
    answerOf(assets.loadQueue());
    // The picture has loaded, yet the configuration is still the only command: without enable, the
    // load does not go through the worker.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(std::get<WorkerConfiguration>(sent[0]).is_android);

    link.enable();
    assets.enqueue(site.put("b.png", pictureBytes(Qt::red)));
    answerOf(assets.loadQueue());
    EXPECT_EQ(sent.size(), 2);
    EXPECT_TRUE(assets.hasTexture("a") && assets.hasTexture("b"));
}

TEST_F(Worker, AResultServesTheRequestsForExactlyItsAddress)
{
    const QString address = file("notes", "short");
    // One address is the beginning of two others, so a match by prefix would mix up the answers.
    // The address asked for twice must be answered twice, and the missing file gives an invalid
    // QVariant.
    const QList requests{link.loadAsset(address), link.loadAsset(file("notes1", "long")),
                         link.loadAsset(address), link.loadAsset(address + "-missing")};

    QVariantList assets;
    for (const auto& request : requests)
        assets.append(answerOf(request));
    EXPECT_THAT(assets,
                ElementsAre(QByteArray("short"), QByteArray("long"), QByteArray("short"), QVariant()));
}

TEST_F(Worker, HoldsOnlyPicturesWhileDeactivatedAndAnswersThemNewestFirst)
{
    QStringList answered;
    link.setDeactivated(true);
    for (const QString name : {"1.png", "2.png", "3.png", "sound.mp3"})
        link.loadAsset(file(name, pictureBytes(Qt::red))).then(&link, [&, name] { answered.append(name); });

    // The sound is the one answer that can come while deactivated. The pictures wait for the
    // reactivation and then come last in, first out.
    ASSERT_TRUE(waitFor([&] { return !answered.isEmpty(); }));
    link.setDeactivated(false);

    ASSERT_TRUE(waitFor([&] { return answered.size() == 4; }));
    EXPECT_THAT(answered, ElementsAre("sound.mp3", "3.png", "2.png", "1.png"));
}

TEST(AssetExtension, ComesFromTheAddressOrElseTheContentType)
{
    // Neither the dot in the folder, the host or the query counts as the start of an extension.
    // The address wins over the content type, and the result is in lower case.
    const std::array<QString, 3> cases[]{
        {"http://show.test/a.b/c.PNG?v=1.2", "image/jpeg", "png"},
        {"http://show.test/a.b/c", "image/png", "png"},
        {"http://show.test", "audio/mpeg; rate=1", "mpeg"},
        {"http://show.test/c", "text/html", ""},
    };
    for (const auto& [address, contentType, extension] : cases)
        EXPECT_EQ(assetExtension(address, contentType), extension) << address;
}
