#include "pictures/AssetImageProvider.h"

#include "pictures/MyAssetManager.h"

AssetImageProvider::AssetImageProvider(const MyAssetManager& assets)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_assets(assets)
{}

QUrl AssetImageProvider::addressOf(const QString& name)
{
    return QUrl("image://" + Id + '/' + QUrl::toPercentEncoding(name));
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const QImage texture = m_assets.getTexture(QUrl::fromPercentEncoding(id.toUtf8()));
    if (size)
        *size = texture.size();
    return texture;
}
