/*
 * Ties the theme to a QML engine and answers the views' questions about looks and texts, mostly by
 * passing them on with the scale. Installing stores the theme in a property of the engine, where
 * the singleton factory finds it, so it must come before QML first asks for the theme. Destruction
 * takes back the property and the image provider.
 */
#include "theme/ZELMobileTheme.h"

#include "globals/AppState.h"
#include "globals/Text.h"
#include "pictures/AssetImageProvider.h"
#include "pictures/MyAssetManager.h"
#include "theme/Faces.h"
#include "theme/SafeHtml.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace {

/// The property under which an engine keeps its theme.
constexpr auto ThemeProperty = "theme";

} // namespace

QStringList ZELMobileTheme::registerFonts(const QDir& package)
{
    return registerFaces(package);
}

ZELMobileTheme::ZELMobileTheme(const AppState& state, double originalDPI, int statusBarHeight,
                               MyAssetManager& assets)
    : m_scale(state.scale)
    , m_stageWidth(state.stageWidth)
    , m_stageHeight(state.stageHeight)
    , m_statusBarHeight(statusBarHeight)
    , m_originalDPI(static_cast<int>(originalDPI))
    , m_assets(assets)
    , m_skins(assets, this)
    , m_formats(state.scale)
{
    connect(&assets, &MyAssetManager::textureAdded, this, &ZELMobileTheme::skinsChanged);
}

ZELMobileTheme::~ZELMobileTheme()
{
    // Null if the theme was never installed or the engine has gone first.
    if (m_engine) {
        m_engine->removeImageProvider(AssetImageProvider::Id);
        m_engine->setProperty(ThemeProperty, {});
    }
}

void ZELMobileTheme::install(QQmlEngine& engine)
{
    m_engine = &engine;
    // Otherwise the engine would own the singleton that create() hands it, and delete it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(ThemeProperty, QVariant::fromValue(this));
    engine.addImageProvider(AssetImageProvider::Id, new AssetImageProvider(m_assets));
    // A text that names no face of its own gets the guide's, rather than having the device's default loaded.
    QGuiApplication::setFont(faceFont(Face::Regular, qRound(26 * m_scale)));
}

ZELMobileTheme* ZELMobileTheme::create(QQmlEngine* engine, QJSEngine*)
{
    return engine->property(ThemeProperty).value<ZELMobileTheme*>();
}

bool ZELMobileTheme::closePopUp()
{
    // True means that close was called. A pop-up already deleted leaves the pointer null, which
    // gives false.
    return m_popUp && m_popUp->property("visible").toBool() && QMetaObject::invokeMethod(m_popUp, "close");
}

TextFormat ZELMobileTheme::labelFormat(const QString& styleName) const
{
    return format(labelFormatName(styleName));
}

ControlLook ZELMobileTheme::look(const QString& kind, const QString& styleName, bool down, bool enabled,
                                 bool selected) const
{
    return controlLook(kind, styleName, {down, enabled, selected}, m_scale);
}

bool ZELMobileTheme::hasMarkup(const QString& text) const
{
    // Without the leading colons the method would call itself.
    return ::hasMarkup(text);
}

QString ZELMobileTheme::shownText(const QString& text, bool isHtml) const
{
    // Times are joined last, so that this works on the text as finally drawn.
    return keepTimesTogether(isHtml && ::hasMarkup(text) ? ::safeHtml(text) : text);
}
