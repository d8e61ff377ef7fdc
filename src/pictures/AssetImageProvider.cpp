#include "pictures/AssetImageProvider.h"

#include "pictures/MyAssetManager.h"

#include <QQuickWindow>
#include <QtConcurrentRun>

namespace {

/// Unlike Qt's own factory, it keeps no decoded copy of a picture that is held as a file. It offers no
/// image(), which every Image item would call just to learn the colour space.
class TextureFactory : public QQuickTextureFactory
{
public:
    explicit TextureFactory(HeldPicture picture)
        : m_picture(std::move(picture))
    {
        // The view that asks for it is drawn a frame later, by which time the file is decoded.
        if (m_picture.isFile())
            m_firstImage = QtConcurrent::run([picture = m_picture] { return picture.image(); });
    }

    QSGTexture* createTexture(QQuickWindow* window) const override
    {
        // Only the first texture gets the decoded picture, which is then let go of.
        const QImage image =
            m_firstImage.isValid() ? std::exchange(m_firstImage, {}).result() : m_picture.image();
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }

    QSize textureSize() const override { return m_picture.size(); }
    int textureByteCount() const override { return textureSize().width() * textureSize().height() * 4; }

private:
    const HeldPicture m_picture;
    mutable QFuture<QImage> m_firstImage;
};

} // namespace

AssetImageProvider::AssetImageProvider(const MyAssetManager& assets)
    : QQuickImageProvider(QQuickImageProvider::Texture)
    , m_assets(assets)
{}

QUrl AssetImageProvider::addressOf(const QString& name)
{
    return QUrl("image://" + Id + '/' + QUrl::toPercentEncoding(name));
}

QQuickTextureFactory* AssetImageProvider::requestTexture(const QString& id, QSize* size, const QSize&)
{
    const HeldPicture picture = m_assets.find(QUrl::fromPercentEncoding(id.toUtf8()));
    if (size)
        *size = picture.size();
    return picture.size().isEmpty() ? nullptr : new TextureFactory(picture);
}
