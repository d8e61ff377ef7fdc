/*
 * Checks that the demo show's database agrees with itself and with the files around it. The tests
 * read the packaged database through select(), which turns every value into text, and then look
 * for references without a target, files without content and booths that are misplaced. Failures
 * print the query, file or booth concerned.
 */
#include "globals/AppConfig.h"
#include "support/Testing.h"

#include <SQLiteCpp/Database.h>

#include <QImageReader>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>

using testing::IsEmpty;

namespace {

// Runs a query and returns its rows as text, with an empty string for NULL. The database is opened
// anew for each call, and read-only, which is SQLiteCpp's default, so no test can change the
// package for another.
QList<QStringList> select(const std::string& query)
{
    SQLite::Database database(packageDir().filePath(AppConfig::stagingDatabase).toStdString());
    SQLite::Statement statement(database, query);
    QList<QStringList> rows;
    while (statement.executeStep()) {
        QStringList& row = rows.emplace_back();
        for (int index = 0; index < statement.getColumnCount(); ++index)
            row.append(statement.getColumn(index).getText());
    }
    return rows;
}

// Reads "12,34" as the point (12, 34). A part that is not a number becomes 0.
QPointF pointOf(const QString& text)
{
    return {text.section(',', 0, 0).toDouble(), text.section(',', 1).toDouble()};
}

} // namespace

TEST(DemoShow, EveryReferenceLeadsSomewhere)
{
    // Each query takes the references and subtracts their targets with EXCEPT, so any row left
    // over leads nowhere. SQLite works through UNION and EXCEPT from left to right, so the second
    // query first joins both sources and then subtracts. Pairs such as HallID and Booth must match
    // within one row. ScheduleID is cast to text because EXCEPT treats the number 5 and the text
    // '5' as different values.
    for (const char* strays : {
             "SELECT HallID, Booth FROM ExhibitorBooths EXCEPT SELECT HallID, Booth FROM Builder",
             "SELECT ExhID FROM ExhibitorBooths UNION SELECT Exhid FROM Banners EXCEPT SELECT ExhID FROM "
             "Exhibitors",
             "SELECT CategoryID FROM ExhibitorCategories EXCEPT SELECT CategoryID FROM Categories",
             "SELECT SpeakerID FROM SessionSpeakers EXCEPT SELECT SpeakerID FROM Speakers",
             "SELECT LinkCardID FROM MobileDrillItems WHERE Type = 'Drill' "
             "EXCEPT SELECT MobilePageID FROM MobileDrillItems",
             "SELECT LinkCardID, LinkTargetID FROM MobileDrillItems WHERE Type = 'Hall' "
             "EXCEPT SELECT HallID, Booth FROM Builder",
             "SELECT LinkTargetID, LinkName FROM MobileDrillItems WHERE Type LIKE '%DetailSub' "
             "EXCEPT SELECT ExhID, ExhName FROM Exhibitors "
             "EXCEPT SELECT CAST(ScheduleID AS TEXT), SessionTitle FROM Sessions",
         })
        EXPECT_THAT(select(strays), IsEmpty()) << strays;
}

TEST(DemoShow, TheSiteHoldsEveryFileThatARowNames)
{
    const QString site = buildDir().filePath("demo-site");
    const QString shared = site + "/zel_shared/" + AppConfig::ShowID + '/';
    const auto files = select(R"(
        SELECT 'logos/' || replace(Logo, '.', '@2x.') FROM Exhibitors WHERE Logo != ''
        UNION SELECT 'sponsors/' || SponsorLogo FROM SessionSponsors WHERE SponsorLogo != ''
        UNION SELECT 'banners/' || MediaFile FROM Banners WHERE MediaFile != 'none'
        UNION SELECT 'images/' || Image FROM MobileDrillItems WHERE Image != ''
        UNION SELECT 'v5resources/bgimages/' || HallID || '.png' FROM Halls
        UNION SELECT 'showfeatures/' || ExhID || '/'
                     || iif(FeatureType IN (2, 3, 4), replace(MediaFile, '.', '@2x.'), MediaFile)
              FROM ShowFeatures WHERE MediaFile != ''
        UNION SELECT iif(Photo LIKE '%://%', Photo, 'speakers/' || Photo) FROM Speakers WHERE Photo != ''
        UNION SELECT HandoutURL FROM SessionHandouts
        UNION SELECT SurveyLink FROM Sessions WHERE SurveyLink != ''
        UNION SELECT BannerHref FROM Banners WHERE BannerHref != ''
        UNION SELECT Content FROM MobileDrillItems WHERE Type = 'Web')");
    // Without any rows the loop below would pass without checking anything.
    ASSERT_FALSE(files.isEmpty());

    for (const QStringList& row : files) {
        const QString& name = row.first();
        const QString& server = AppConfig::stagingServerURL;
        // A full address on the staging server maps to the same path below the site folder. Any
        // other name is taken as relative to the show's shared folder.
        const QString path = name.startsWith(server) ? site + name.sliced(server.size()) : shared + name;
        // Works in both directions: a named file must exist and have content, but one whose name
        // contains "/missing" must not. QFileInfo reports a size of 0 for a file that does not
        // exist.
        EXPECT_EQ(QFileInfo(path).size() > 0, !name.contains("/missing")) << name;
    }
}

TEST(DemoShow, BoothsLieOnTheirHallsPictureAndApartFromEachOther)
{
    for (const QStringList& hall : select("SELECT HallID, HallScale FROM Halls WHERE HallID != 'OO'")) {
        // The reader gets the size without the whole picture being decoded here.
        const QRectF picture({}, QImageReader(packageDir().filePath("halls/" + hall.at(0) + ".png")).size());
        // HallScale is a percentage, so 50 becomes 0.5 before the unit factor divides it.
        const qreal scale = hall.at(1).toDouble() / 100 / AppConfig::UnitScaleFactor;
        QList<QPolygonF> placed;
        for (const QStringList& booth :
             select("SELECT Booth, StartXY, Rotate, Points FROM Builder WHERE HallID = '"
                    + hall.at(0).toStdString() + "'")) {
            QPolygonF outline;
            for (const QString& corner : booth.at(3).split('|'))
                outline.append(pointOf(corner));
            const QPointF origin = pointOf(booth.at(1));
            // QTransform applies the last call first: a booth is turned about its own origin, then
            // moved, then scaled along with its position. With a scale of 0.5, an origin of (100,
            // 40) and no rotation, the corner (20, 10) lands on (60, 25). Another order of calls
            // would scale or turn the origin wrongly.
            outline = QTransform::fromScale(scale, scale)
                          .translate(origin.x(), origin.y())
                          .rotate(booth.at(2).toDouble())
                          .map(outline);

            EXPECT_TRUE(picture.contains(outline.boundingRect())) << booth.first();
            // Comparing only with the booths already placed covers each pair once. The outline
            // joins the list afterwards, or it would meet itself.
            EXPECT_TRUE(std::ranges::none_of(placed, [&](const QPolygonF& other) {
                return other.intersects(outline);
            })) << booth.first();
            placed.append(outline);
        }
        // A hall without booths would otherwise pass unchecked.
        EXPECT_FALSE(placed.isEmpty());
    }
}
