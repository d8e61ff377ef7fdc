/*
 * Sets up the theme from the packaged files and shows QML with it. PackagedTheme loads the fonts
 * and textures and then builds the theme, and ThemedScreen adds a window whose engine gets that
 * theme before show() loads anything.
 */
#include "theme/ThemedScreen.h"

#include "globals/AppState.h"
#include "pictures/StartupTextures.h"

PackagedTheme::PackagedTheme(const TestDevice& device)
{
    EXPECT_THAT(ZELMobileTheme::registerFonts(packageDir()), testing::IsEmpty());
    enqueueStartupTextures(assets, packageDir(), device.size.height());
    answerOf(assets.loadQueue());

    // The scale is relative to the dpi the design was made for, which differs between tablets and
    // phones.
    const int originalDPI = device.isTablet ? ZELMobileTheme::TabletDPI : ZELMobileTheme::PhoneDPI;
    const AppState state{.stageWidth = device.size.width(),
                         .stageHeight = device.size.height(),
                         .scale = device.dpi / originalDPI};
    theme = std::make_unique<ZELMobileTheme>(state, originalDPI, 0, assets);
}

ThemedScreen::ThemedScreen(const TestDevice& device)
    : PackagedTheme(device)
    , Screen(device.size)
    , m_tapGuard(window())
    , m_focusGuard(window())
{
    theme->install(engine());
}

QQuickItem* ThemedScreen::show(const QByteArray& children, const QVariantMap& properties,
                               const QByteArray& module)
{
    // The children are pasted between the sheet's braces, so their own braces must balance.
    QQuickItem* sheet = load("import QtQuick; import Guide.Theme; import " + module + R"(
        Rectangle { id: sheet; width: Theme.stageWidth; height: Theme.stageHeight; color: "#006680"
        )" + children + '}',
                             properties);
    advance(SteppedClock::FrameMs);
    return sheet;
}
