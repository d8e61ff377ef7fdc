/*
 * Picks packaged pictures by the height of the stage and builds their absolute paths below
 * assets/images. Each table maps greatest heights to size names, and sizeFor() searches them for
 * both sizeClass() and splashPicture(). The start-up queue takes its card and overlay folders from
 * sizeClass(), so both come in the same size.
 */
#include "pictures/StartupTextures.h"

#include "pictures/MyAssetManager.h"

#include <limits>
#include <span>

namespace {

struct SizeRule
{
    // Inclusive: a stage of exactly 480 still takes the row of 480.
    int maxHeight;
    const char* size;
};

constexpr int AnyHeight = std::numeric_limits<int>::max();

// The rows of each table must rise in height, since the first that fits wins, and end with
// AnyHeight, so that the search in sizeFor() always finds one.
constexpr SizeRule SizeClasses[]{{480, "320x480"},        {800, "480x800"},   {960, "640x960"},
                                 {1136, "640x1136"},      {1280, "720x1280"}, {1920, "1080x1920"},
                                 {AnyHeight, "1536x2008"}};
constexpr SizeRule IOSSplashes[]{
    {480, "320x480"}, {960, "640x960"}, {1024, "768x1024"}, {1136, "640x1136"}, {AnyHeight, "1536x2048"}};
constexpr SizeRule OtherSplashes[]{{480, "320x480"},   {800, "480x800"},   {960, "640x960"},
                                   {1136, "640x1136"}, {1280, "720x1280"}, {AnyHeight, "1080x1920"}};

QString sizeFor(std::span<const SizeRule> rules, int stageHeight)
{
    // In SizeClasses, a height of 1000 passes 480, 800 and 960 and stops at 1136, which gives
    // "640x1136".
    return std::ranges::find_if(rules, [=](const SizeRule& rule) { return stageHeight <= rule.maxHeight; })
        ->size;
}

QString imagePath(const QDir& package, const QString& name)
{
    return package.absoluteFilePath("assets/images/" + name);
}

} // namespace

QString sizeClass(int stageHeight)
{
    return sizeFor(SizeClasses, stageHeight);
}

void enqueueStartupTextures(MyAssetManager& assets, const QDir& package, int stageHeight)
{
    for (const char* atlasFile : {"themes/zelmobiletheme.xml", "themes/zelmobiletheme.png",
                                  "floor/floorico.xml", "floor/floorico.png"})
        assets.enqueue(QUrl::fromLocalFile(imagePath(package, atlasFile)));

    const QString size = sizeClass(stageHeight);
    assets.enqueueOnDemand(imagePath(package, "banner/banner-ad-powered-by-zel.png"));
    assets.enqueueOnDemand(imagePath(package, "card/" + size + "/bg-card-image1.jpg"));
    assets.enqueueOnDemand(imagePath(package, "card/" + size + "/bg-card-image2.jpg"));
    assets.enqueueOnDemand(imagePath(package, "tipoverlay/" + size + "/tip-overlay.jpg"));
}

QString splashPicture(const QDir& package, bool isIOS, int stageHeight)
{
    // A height of 1000 gives "768x1024" on iOS, but "640x1136" elsewhere.
    const QString size = isIOS ? sizeFor(IOSSplashes, stageHeight) : sizeFor(OtherSplashes, stageHeight);
    return imagePath(package, "splash/" + size + ".jpg");
}
