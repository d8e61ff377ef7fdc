/*
 * Draws pictures in a QML window and checks pixels and implicit sizes: one test sets images and
 * fill modes on a Picture item, the other loads a texture by address through the image provider.
 */
#include "pictures/AssetImageProvider.h"
#include "pictures/MyAssetManager.h"
#include "support/Screen.h"

#include <QPainter>
#include <QQuickItem>

namespace {

/// A red picture, twice as wide as high, with a blue square in its middle.
QImage stripes()
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The painter is a temporary and ends with this line, before the image is returned.
    QPainter(&image).fillRect(20, 0, 40, 40, Qt::blue);
    return image;
}

} // namespace

TEST(Picture, FitsStretchesOrCropsItsImageAndFollowsChanges)
{
    Screen screen;
    screen.window().setColor(Qt::white);
    QQuickItem* root = screen.load(R"(
        import QtQuick
        import Guide.Pictures
        Item { Picture { width: 200; height: 200 } })");
    QQuickItem* picture = root->childItems().first();
    picture->setProperty("image", stripes());
    EXPECT_EQ(picture->implicitWidth(), 80);

    // In the 200 square, Fit draws 200 by 100 and leaves rows 0 to 49 white, while Crop draws 400
    // by 200 and cuts 100 from either side, just the red.
    const std::tuple<const char*, QColor, QColor> cases[]{
        {"Fit", Qt::white, Qt::red}, {"Stretch", Qt::red, Qt::red}, {"Crop", Qt::blue, Qt::blue}};
    for (const auto& [mode, corner, side] : cases) {
        picture->setProperty("fillMode", mode);
        const QImage shot = screen.grab();
        EXPECT_EQ(shot.pixelColor(10, 10), corner) << mode;
        EXPECT_EQ(shot.pixelColor(10, 100), side) << mode;
    }

    picture->setProperty("image", QImage());
    EXPECT_EQ(screen.grab().pixelColor(100, 100), Qt::white);
}

TEST(AssetImageProvider, ServesATextureWhateverItsName)
{
    const QString name = "50% off? #1 é%20";
    MyAssetManager assets;
    assets.addTexture(name, stripes());
    Screen screen;
    // The engine takes ownership of the provider, which refers to assets; hence assets is declared
    // before the screen and outlives it.
    screen.engine().addImageProvider(AssetImageProvider::Id, new AssetImageProvider(assets));

    const QQuickItem* image =
        screen.load("import QtQuick\nImage {}", {{"source", AssetImageProvider::addressOf(name)}});

    EXPECT_EQ(image->implicitWidth(), 80);
}
