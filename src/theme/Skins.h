#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class MyAssetManager;

/// A texture as a view draws it. Its edges, in texture pixels, keep their size while the rest stretches.
struct SkinTexture
{
    Q_GADGET
    QML_VALUE_TYPE(skinTexture)
    Q_PROPERTY(bool loaded READ loaded)
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int height READ height)
    Q_PROPERTY(int left READ left)
    Q_PROPERTY(int top READ top)
    Q_PROPERTY(int right READ right)
    Q_PROPERTY(int bottom READ bottom)

public:
    /// Empty while no texture of the name is loaded.
    QUrl source;
    QSize size{0, 0};
    QMargins edges;

    bool loaded() const { return !source.isEmpty(); }
    int width() const { return size.width(); }
    int height() const { return size.height(); }
    int left() const { return edges.left(); }
    int top() const { return edges.top(); }
    int right() const { return edges.right(); }
    int bottom() const { return edges.bottom(); }

    /// \a wanted, or less if the edges would not fit into \a width and \a height at that scale.
    Q_INVOKABLE double fittingScale(double wanted, double width, double height) const;

    bool operator==(const SkinTexture&) const = default;
};

/// The loaded textures, each cut as the theme stretches it.
class Skins : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Skins(const MyAssetManager& assets, QObject* parent);

    Q_INVOKABLE SkinTexture find(const QString& name) const;

    /// The theme's textures that are not loaded.
    QStringList missing() const;

private:
    const MyAssetManager& m_assets;
};
