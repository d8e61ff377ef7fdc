// Makes the pictures of the application package from the drawings in assets/.

#include "Atlas.h"
#include "Drawing.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <iostream>

namespace {

// Used for .jpg files only; the others are saved with Qt's default quality.
constexpr int JpegQuality = 92;

// Each size ends up in a path as width x height, such as 480x800.
const QList<QSize> SizeClasses{{320, 480},  {480, 800},   {640, 960},  {640, 1136},
                               {720, 1280}, {1080, 1920}, {1536, 2008}};
const QList<QSize> SplashSizes{{320, 480},  {480, 800},  {640, 960},   {640, 1136},
                               {720, 1280}, {768, 1024}, {1080, 1920}, {1536, 2048}};

struct ScreenPicture
{
    // The name of an SVG in the screens folder, without its extension.
    QString drawing;
    /// The path in the package, with %1 for the size.
    QString path;
    QList<QSize> sizes;
};

const QList<ScreenPicture> ScreenPictures{
    {"splash", "splash/%1.jpg", SplashSizes},
    {"bg-card-image1", "card/%1/bg-card-image1.jpg", SizeClasses},
    {"bg-card-image2", "card/%1/bg-card-image2.jpg", SizeClasses},
    {"tip-overlay", "tipoverlay/%1/tip-overlay.jpg", SizeClasses},
};

// Creates the folder if needed and lets Qt choose the format by the extension of the path.
void save(const QImage& image, const QString& path)
{
    QFileInfo(path).dir().mkpath(".");
    if (!image.save(path, nullptr, path.endsWith(u".jpg") ? JpegQuality : -1))
        throw ArtError("Cannot write " + path);
}

// Writes the sheet as .png and its description as .xml under the same name, and the description
// refers to the sheet by file name alone. The sheet goes first, as save() also creates the folder
// that the .xml needs.
void saveAtlas(const QDir& drawings, const QString& pathWithoutExtension)
{
    const QString sheetPath = pathWithoutExtension + ".png";
    const Atlas atlas = buildAtlas(drawings, QFileInfo(sheetPath).fileName());
    save(atlas.sheet, sheetPath);

    // QSaveFile replaces an existing file only on commit, so a failed write leaves the previous
    // description in place.
    QSaveFile file(pathWithoutExtension + ".xml");
    if (!file.open(QIODevice::WriteOnly) || file.write(atlas.description) < 0 || !file.commit())
        throw ArtError("Cannot write " + file.fileName());
}

/// Registers a font file and returns its family.
QString addFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFontFromData(readFile(path));
    if (id < 0)
        throw ArtError(path + " is not a font");
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

// Registers the fonts before anything is rendered, as the drawings can only use families that are
// known by then. The order of the pictures themselves does not matter. The first ArtError ends the
// build, and files already written stay.
void buildArt(const QDir& source, const QDir& assets)
{
    // The family returned is not needed: bold text finds this file through its family and weight.
    addFont(assets.filePath("fonts/bold.ttf"));
    // Fills {font} in the screen drawings with the family of the regular font, so they need not
    // name it.
    const Drawing::Values type{{"font", addFont(assets.filePath("fonts/regular.ttf"))}};
    const QDir images(assets.filePath("images"));

    saveAtlas(source.filePath("theme"), images.filePath("themes/zelmobiletheme"));
    saveAtlas(source.filePath("floor"), images.filePath("floor/floorico"));
    save(Drawing(source.filePath("screens/banner.svg"), type).render(),
         images.filePath("banner/banner-ad-powered-by-zel.png"));

    for (const ScreenPicture& picture : ScreenPictures) {
        // Loaded once and rendered anew for each size, so every picture is drawn from the vectors
        // and not scaled from another picture.
        const Drawing drawing(source.filePath("screens/" + picture.drawing + ".svg"), type);
        for (const QSize size : picture.sizes) {
            const QString sizeName = QString("%1x%2").arg(size.width()).arg(size.height());
            save(drawing.render(size), images.filePath(picture.path.arg(sizeName)));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Setting type needs a GUI application, but neither a display nor a desktop's runtime folder.
    const QTemporaryDir runtimeFolder;
    // Both variables must be set before the application object is made, since Qt reads them while
    // it starts.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first argument, so two folders make three.
    if (arguments.size() != 3) {
        std::cerr << "Usage: build-assets DRAWINGS_FOLDER PACKAGE_ASSETS_FOLDER\n";
        // Wrong usage ends with 2 and art that cannot be built with 1, so a calling script can
        // tell them apart.
        return 2;
    }

    try {
        buildArt(arguments[1], arguments[2]);
    } catch (const ArtError& error) {
        std::cerr << "build-assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
