#pragma once

#include <QQuickImageProvider>

class MyAssetManager;

/// Serves the textures of an asset manager to the views, as "image://assets/<name>".
class AssetImageProvider : public QQuickImageProvider
{
public:
    /// The name under which the provider is added to the QML engine.
    static inline const QString Id = "assets";

    /// \a assets must outlive the provider.
    explicit AssetImageProvider(const MyAssetManager& assets);

    /// The address of a texture, whatever characters its name has.
    static QUrl addressOf(const QString& name);

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const MyAssetManager& m_assets;
};
