/*
 * Draws an image as one textured rectangle in the Qt Quick scene graph. Changes only record state
 * and request a repaint; updatePaintNode() then rebuilds the texture if it is stale and works out
 * the rectangles afresh.
 */
#include "pictures/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// The largest rectangle of the proportions of \a shape in the middle of \a frame.
QRectF centredIn(QSizeF frame, QSizeF shape)
{
    // A shape of 200 by 100 in a frame of 100 by 100 becomes 100 by 50 at (0, 25).
    const QSizeF size = shape.scaled(frame, Qt::KeepAspectRatio);
    return {QPointF(frame.width() - size.width(), frame.height() - size.height()) / 2, size};
}

} // namespace

Picture::Picture(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::mipmapChanged, this, [this] {
        m_isTextureStale = true;
        update();
    });
}

void Picture::setImage(const QImage& image)
{
    // Copies that share their pixels have the same key, so no pixels are compared.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_isTextureStale = true;
    setImplicitSize(image.width(), image.height());
    update();
    emit imageChanged();
}

qreal Picture::aspect() const
{
    return isEmpty() ? 0 : qreal(m_image.height()) / m_image.width();
}

void Picture::setFillMode(FillMode mode)
{
    if (std::exchange(m_fillMode, mode) == mode)
        return;
    update();
    emit fillModeChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Owning the old node deletes it on the early return and when it is replaced.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    if (isEmpty() || size().isEmpty())
        return nullptr;

    if (std::exchange(m_isTextureStale, false) || !node) {
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setTexture(m_mipmap ? window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps)
                                  : window()->createTextureFromImage(m_image));
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(m_mipmap ? QSGTexture::Linear : QSGTexture::None);
    }
    const QSizeF textureSize = node->texture()->textureSize();
    node->setRect(m_fillMode == Fit ? centredIn(size(), textureSize) : boundingRect());
    // Crop swaps the roles: an item of 100 by 100 shows the part of 200 by 200 at (100, 0) of a
    // texture of 400 by 200.
    node->setSourceRect(m_fillMode == Crop ? centredIn(textureSize, size()) : QRectF({}, textureSize));
    return node.release();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}
