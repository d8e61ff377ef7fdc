/*
 * Checks which pictures of the package are loaded for a given stage height, and whether texts can
 * be read on the skins. Both tests fill a MyAssetManager through enqueueStartupTextures and wait
 * for the answer of loadQueue before they ask for textures by name. Splash pictures bypass the
 * manager: splashPicture gives a path, and the size is read from that file.
 */
#include "pictures/StartupTextures.h"

#include "pictures/MyAssetManager.h"
#include "support/Testing.h"

#include <QImageReader>

namespace {

QString nameOf(QSize size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// The channels are made linear before they are weighted. The weights add up to 1, so black gives 0
// and white gives 1.
double luminance(QColor colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
           + 0.0722 * linear(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    // The braces matter: minmax then returns copies, while its two-argument form would return
    // references to temporaries that are gone by the next line. Sorting makes the order of the
    // colours irrelevant, and black with white gives 1.05 / 0.05 = 21.
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

TEST(StartupTextures, ThePackageHasThePicturesOfEveryStageHeight)
{
    // Heights one past a size show where the next begins: 480 still takes 320x480, but 481 takes
    // 480x800. The splash can differ from the textures, as at 1137, where iOS gets 1536x2048.
    const struct
    {
        int stageHeight;
        QString sizeClass;
        QString iosSplash;
        QString otherSplash;
    } cases[]{
        {480, "320x480", "320x480", "320x480"},        {481, "480x800", "640x960", "480x800"},
        {960, "640x960", "640x960", "640x960"},        {1024, "640x1136", "768x1024", "640x1136"},
        {1136, "640x1136", "640x1136", "640x1136"},    {1137, "720x1280", "1536x2048", "720x1280"},
        {1920, "1080x1920", "1536x2048", "1080x1920"}, {2048, "1536x2008", "1536x2048", "1080x1920"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stageHeight);
        MyAssetManager assets;
        enqueueStartupTextures(assets, packageDir(), each.stageHeight);

        EXPECT_THAT(answerOf(assets.loadQueue()), testing::IsEmpty());
        for (const char* name : {"bg-card-image1", "bg-card-image2", "tip-overlay"})
            EXPECT_EQ(nameOf(assets.getTexture(name).size()), each.sizeClass);
        for (const char* name : {"banner-ad-powered-by-zel", "marker-start", "marker-end", "videoScreenShot"})
            EXPECT_TRUE(assets.hasTexture(name)) << name;
        EXPECT_EQ(nameOf(QImageReader(splashPicture(packageDir(), true, each.stageHeight)).size()),
                  each.iosSplash);
        EXPECT_EQ(nameOf(QImageReader(splashPicture(packageDir(), false, each.stageHeight)).size()),
                  each.otherSplash);
    }
}

TEST(StartupTextures, TheSkinsSuitTheTextsThatStandOnThem)
{
    const std::pair<const char*, QColor> cases[]{
        {"background-skin", Qt::white},
        {"button-up-skin", Qt::white},
        {"button-quiet-up-skin", Qt::white},
        {"button-selected-up-skin", Qt::black},
        {"button-accordion-up-skin", "#34393E"},
        {"button-accordion-down-skin", "#34393E"},
        {"list-item-up-skin", Qt::white},
        {"list-item-up-skin", "#003A56"},
        {"list-item-visited-up-skin", Qt::white},
        {"list-item-visited-up-skin", "#003A56"},
        {"list-item-alt-skin", "#34393E"},
        {"list-item-sidemenu-up-skin", Qt::white},
        {"tab-unselected-skin", Qt::white},
        {"tab-selected-skin", "#484848"},
        {"search-input", "#76787B"},
    };
    MyAssetManager assets;
    enqueueStartupTextures(assets, packageDir(), 480);
    answerOf(assets.loadQueue());

    for (const auto& [name, text] : cases) {
        const QImage skin = assets.getTexture(name);
        ASSERT_FALSE(skin.isNull()) << name;
        // Only the middle pixel counts, not borders or corners. For white text, a ratio of 3
        // allows a skin luminance of at most 0.3, since 1.05 / 0.35 = 3.
        EXPECT_GE(contrast(skin.pixelColor(skin.rect().center()), text), 3) << name;
    }
}
