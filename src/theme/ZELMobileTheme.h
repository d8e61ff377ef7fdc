#pragma once

#include "theme/ControlStyles.h"
#include "theme/Skins.h"
#include "theme/TextFormats.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MyAssetManager;
class QDir;
class QJSEngine;
class QQmlEngine;
struct AppState;

/// Gives every control its look, sized for the screen. Views know it as `Theme`.
class ZELMobileTheme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(double scale MEMBER m_scale CONSTANT)
    Q_PROPERTY(int stageWidth MEMBER m_stageWidth CONSTANT)
    Q_PROPERTY(int stageHeight MEMBER m_stageHeight CONSTANT)
    Q_PROPERTY(int statusBarHeight MEMBER m_statusBarHeight CONSTANT)
    Q_PROPERTY(int originalDPI READ originalDPI CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    /// Notifies when a texture arrives, so that a binding which looked for it looks again.
    Q_PROPERTY(Skins* skins READ skins NOTIFY skinsChanged)
    Q_PROPERTY(FocusRingLook focusRing READ focusRing CONSTANT)
    /// The pop-up that was opened last.
    Q_PROPERTY(QObject* popUp READ popUp WRITE setPopUp)

public:
    /// The densities that the design sizes are meant for.
    static constexpr int PhoneDPI = 326;
    static constexpr int TabletDPI = 264;
    /// The colour of the stage behind all cards.
    static constexpr QRgb PRIMARY_BACKGROUND_COLOR = 0xFFFFFF;

    /// Must come before the first theme is made. Returns the font files that \a package lacks.
    static QStringList registerFonts(const QDir& package);

    ZELMobileTheme(const AppState& state, double originalDPI, int statusBarHeight, MyAssetManager& assets);
    ~ZELMobileTheme() override;

    /// Makes this the one theme of \a engine. It must outlive the views, but not the engine.
    void install(QQmlEngine& engine);
    static ZELMobileTheme* create(QQmlEngine* engine, QJSEngine*);

    QStringList missingTextures() const { return m_skins.missing(); }

    int originalDPI() const { return m_originalDPI; }
    bool isTablet() const { return m_originalDPI == TabletDPI; }
    Skins* skins() { return &m_skins; }

    QObject* popUp() const { return m_popUp; }
    void setPopUp(QObject* popUp) { m_popUp = popUp; }
    /// Closes the open pop-up; false if there is none.
    Q_INVOKABLE bool closePopUp();

    Q_INVOKABLE TextFormat format(const QString& name) const { return m_formats.find(name); }
    Q_INVOKABLE TextFormat labelFormat(const QString& styleName) const;
    Q_INVOKABLE ControlLook look(const QString& kind, const QString& styleName, bool down = false,
                                 bool enabled = true, bool selected = false) const;

    FocusRingLook focusRing() const { return focusRingLook(m_scale); }

    Q_INVOKABLE bool hasMarkup(const QString& text) const;
    /// What a label draws of \a text: safe HTML, if it is HTML, with each time kept on one line.
    Q_INVOKABLE QString shownText(const QString& text, bool isHtml) const;

signals:
    void skinsChanged();

private:
    double m_scale;
    int m_stageWidth;
    int m_stageHeight;
    int m_statusBarHeight;
    int m_originalDPI;
    MyAssetManager& m_assets;
    Skins m_skins;
    TextFormats m_formats;
    QPointer<QObject> m_popUp;
    QPointer<QQmlEngine> m_engine;
};
