#pragma once

#include "pictures/MyAssetManager.h"
#include "support/Screen.h"
#include "theme/FocusGuard.h"
#include "theme/TapGuard.h"
#include "theme/ZELMobileTheme.h"

/// The packaged textures and the theme made of them.
struct PackagedTheme
{
    explicit PackagedTheme(const TestDevice& device);

    MyAssetManager assets;
    std::unique_ptr<ZELMobileTheme> theme;
};

/// A screen for controls on their own, without the rest of the guide, which takes touches as the guide's
/// does.
class ThemedScreen : public PackagedTheme, public Screen
{
public:
    explicit ThemedScreen(const TestDevice& device = TestDevice::current());

    /// Shows \a children in an item called `sheet` that fills the window, and returns that item.
    QQuickItem* show(const QByteArray& children, const QVariantMap& properties = {},
                     const QByteArray& module = "Guide.Theme");

private:
    TapGuard m_tapGuard;
    FocusGuard m_focusGuard;
};
