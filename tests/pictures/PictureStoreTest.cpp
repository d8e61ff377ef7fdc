/*
 * Checks how a store fetches pictures from a site into its folder and copies packaged ones there.
 * Storage and package lie in one temporary root, so files next to the folder can be tested as
 * well. The tests judge by the answers, by the names and colours read back from disk and, for
 * refused names, by the requests the site saw.
 */
#include "pictures/PictureStore.h"

#include "PictureSite.h"
#include "support/Testing.h"

#include <QImageReader>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Store : testing::Test
{
    QColor colourOf(const QString& name) const { return QImage(storage.filePath(name)).pixelColor(0, 0); }
    // Hidden files count too, so a temporary file left behind by a write would show up.
    QStringList stored() const { return storage.entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir root;
    QDir storage{root.filePath("storage")};
    QDir package{root.filePath("package")};
    PictureSite site;
    PictureStore store{storage};

    Store() { storage.mkpath("."); }
};

} // namespace

TEST_F(Store, EncodesByNameOnWhite)
{
    const QUrl clear = site.put("images/clear.png", pictureBytes(Qt::transparent));

    // The ending picks the format whatever its case, and clear pixels turn white; a GIF cannot be
    // written.
    for (const auto& [name, format] : {std::pair("a.PNG", "png"), {"b.JpEg", "jpeg"}, {"c.jpg", "jpeg"}}) {
        EXPECT_TRUE(answerOf(store.fetch(clear, name)));
        EXPECT_EQ(QImageReader::imageFormat(storage.filePath(name)), format);
        EXPECT_EQ(colourOf(name), Qt::white);
    }
    EXPECT_FALSE(answerOf(store.fetch(clear, "d.gif")));
    EXPECT_THAT(stored(), ElementsAre("a.PNG", "b.JpEg", "c.jpg"));
}

TEST_F(Store, ReplacesAPictureOnlyWhenAskedAndOnlyByAWholeOne)
{
    writeFile(storage.filePath("B.png"), pictureBytes(Qt::red));
    const QUrl blue = site.put("blue.png", pictureBytes(Qt::blue));
    const QUrl cut = site.put("cut.png", pictureBytes(Qt::blue).left(60));

    // A stored picture counts as success and is left alone unless Replace is asked for.
    EXPECT_TRUE(answerOf(store.fetch(blue, "B.png")));
    EXPECT_FALSE(answerOf(store.fetch(cut, "B.png", PictureStore::IfStored::Replace)));
    EXPECT_EQ(colourOf("B.png"), Qt::red);

    EXPECT_TRUE(answerOf(store.fetch(blue, "B.png", PictureStore::IfStored::Replace)));
    EXPECT_EQ(colourOf("B.png"), Qt::blue);
    EXPECT_THAT(stored(), ElementsAre("B.png"));
}

TEST_F(Store, NeitherReadsNorWritesOutsideItsFolderOrTheDatabase)
{
    const QUrl source = site.put("a.png", pictureBytes(Qt::blue));
    // This file and the database below exist, so a false answer is a refusal of the name and not a
    // missing file.
    writeFile(root.filePath("outside.png"), pictureBytes(Qt::red));
    writeFile(storage.filePath("zeldata_stage.db"), "data");

    // The length of 6 keeps the null character inside the last name; without it the text would end
    // after the first letter.
    for (const QString& name :
         QStringList{"../outside.png", root.filePath("outside.png"), "..\\outside.png", "..", "",
                     "zeldata_stage.db", "ZELDATA_PROD.DB-wal", QString::fromLatin1("a\0.png", 6)}) {
        EXPECT_FALSE(store.contains(name)) << name;
        EXPECT_TRUE(store.addressOf(name).isEmpty()) << name;
        EXPECT_FALSE(answerOf(store.fetch(source, name, PictureStore::IfStored::Replace))) << name;
    }
    EXPECT_THAT(site.requests(), IsEmpty());
}

TEST_F(Store, CopiesThePackagedHallsOnceAndKeepsStoredOnes)
{
    for (const char* name : {"B.png", "C.png", "OO.png"})
        writeFile(package.filePath("halls/") + name, pictureBytes(Qt::red));
    writeFile(storage.filePath("C.png"), pictureBytes(Qt::blue));

    EXPECT_TRUE(answerOf(store.copyPackagedHalls(package)));
    EXPECT_THAT(stored(), ElementsAre("B.png", "C.png", "OO.png"));
    EXPECT_EQ(colourOf("C.png"), Qt::blue);

    // Halls are copied only once, so one removed later does not come back.
    storage.remove("OO.png");
    answerOf(store.copyPackagedHalls(package));
    EXPECT_THAT(stored(), ElementsAre("B.png", "C.png"));
}

TEST_F(Store, CopiesEveryPackagedImageOverStoredOnes)
{
    for (const char* name : {"a b.png", "c@2x.png"})
        writeFile(package.filePath("images/") + name, pictureBytes(Qt::red));
    // Unlike a hall, a stored image gives way to the packaged one.
    writeFile(storage.filePath("c@2x.png"), pictureBytes(Qt::blue));

    EXPECT_TRUE(answerOf(store.copyPackagedImages(package)));
    EXPECT_THAT(stored(), ElementsAre("a b.png", "c@2x.png"));
    EXPECT_EQ(colourOf("c@2x.png"), Qt::red);
}
