/*
 * Builds the served folder from the hand-made pages, the database rows and the hall pictures in
 * the package. The rows decide which pictures are painted and under which path, so they must all
 * be inserted before `makeSite` runs. Failures while copying or dating files are thrown or
 * reported rather than skipped.
 */
#include "Site.h"

#include "Artwork.h"
#include "Dice.h"
#include "Files.h"
#include "ShowDatabase.h"
#include "Words.h"
#include "globals/AppConfig.h"

#include <QDateTime>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <filesystem>
#include <functional>

namespace {

QString sharedFolder(const QString& site)
{
    return site + "/zel_shared/" + AppConfig::ShowID;
}

void copy(const QString& from, const QString& to)
{
    using enum std::filesystem::copy_options;
    // Takes a single file as well as a folder, and overwrites, so a later run can use the same
    // folders.
    std::filesystem::copy(from.toStdString(), withFolder(to).toStdString(), recursive | overwrite_existing);
}

/// Paints a picture for each row of the query, which gives its path below `folder` and then its subject.
void paintAll(ShowDatabase& database, const QString& folder, const QString& query,
              const std::function<QImage(const QString& subject, const QString& path)>& paint)
{
    for (const QStringList& row : database.rows(query)) {
        // Only the file name counts, so "12/missing.png" is skipped too. Note that `paint` takes
        // the subject first, the reverse of the column order.
        if (!QFileInfo(row.at(0)).fileName().startsWith("missing"))
            writePicture(folder + '/' + row.at(0), paint(row.at(1), row.at(0)));
    }
}

void paintPictures(ShowDatabase& database, const QString& site)
{
    const QString shared = sharedFolder(site);
    // With dice and words of its own, the slogans do not depend on how many draws `makeShow` made.
    Dice dice(AppConfig::ShowID);
    Words words(SHOW_SOURCE_DIR "/words", dice);
    const auto portrait = [](const QString& person, const QString&) { return paintPortrait(person); };

    paintAll(database, shared + "/logos",
             "SELECT replace(Logo, '.', '@2x.'), ExhName FROM Exhibitors WHERE Logo != ''",
             [](const QString& company, const QString&) { return paintLogo(company); });
    paintAll(database, shared + "/sponsors",
             "SELECT DISTINCT SponsorLogo, SponsorName FROM SessionSponsors WHERE SponsorLogo != ''",
             [](const QString& html, const QString&) {
                 // Sponsor names are stored as HTML, so "&amp;" must become "&" again before it is
                 // painted.
                 return paintLogo(QTextDocumentFragment::fromHtml(html).toPlainText());
             });
    paintAll(
        database, shared + "/banners",
        "SELECT MediaFile, ExhName FROM Banners JOIN Exhibitors USING (ExhID) WHERE MediaFile != 'none'",
        [&](const QString& company, const QString&) { return paintBanner(company, words.fresh("slogan")); });
    paintAll(database, shared + "/showfeatures",
             "SELECT ExhID || '/' || iif(FeatureType IN (2, 3, 4), replace(MediaFile, '.', '@2x.'), "
             "MediaFile), '' "
             "FROM ShowFeatures WHERE MediaFile != '' AND FeatureType != 6",
             [](const QString&, const QString& path) {
                 return paintScene(path, {956, 660});
             });
    paintAll(database, shared + "/images", "SELECT Image, ImageSize FROM MobileDrillItems WHERE Image != ''",
             [](const QString& size, const QString& path) {
                 return paintScene(path, {1080, size == "1080x256" ? 256 : 512});
             });
    paintAll(database, shared + "/speakers",
             "SELECT Photo, SpeakerName FROM Speakers WHERE Photo NOT LIKE '%/%'", portrait);
    // The photo is a longer address here, and only the part from "pages/" on is a path below the
    // site.
    paintAll(database, site,
             "SELECT substr(Photo, instr(Photo, 'pages/')), SpeakerName FROM Speakers WHERE Photo LIKE "
             "'%/pages/%'",
             portrait);
}

/// The served hall pictures are older than the database's date for them, so a new guide fetches none.
void serveHallPictures(const QString& site, const QString& package)
{
    const QString folder = sharedFolder(site) + "/v5resources/bgimages";
    copy(package + "/halls", folder);
    for (const QString& path : filesIn(folder)) {
        QFile file(path);
        // Setting the time needs an open file, and ReadWrite keeps the content that WriteOnly
        // would empty. The date must stay earlier than the `HallBackgroundDate` that `addHall`
        // stores.
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(QDate(2016, 9, 1).startOfDay(), QFile::FileModificationTime))
            fail("Cannot date " + path);
    }
}

void printHandout(const QString& page, const QString& pdf)
{
    QTextDocument document;
    document.setDefaultFont(QFont("Lato", 14));
    document.setHtml(readText(page));
    QPdfWriter writer(pdf);
    document.print(&writer);
}

} // namespace

void makeSite(ShowDatabase& database, const QString& site, const QString& package)
{
    // The order matters: the handout is printed from a page copied here, and the deck's images are
    // copied from the folder that `paintPictures` fills.
    copy(SHOW_SOURCE_DIR "/site", site);
    printHandout(site + "/handouts/checklist.html", site + "/handouts/checklist.pdf");
    paintPictures(database, site);
    serveHallPictures(site, package);
    for (const QString& image :
         database.column("SELECT Image FROM MobileDrillItems JOIN MobilePages USING (MobilePageID) "
                         "WHERE IsCardDeck AND Image != ''"))
        copy(sharedFolder(site) + "/images/" + image, package + "/images/" + image);
}
