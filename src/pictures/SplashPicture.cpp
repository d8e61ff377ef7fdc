/*
 * Decodes one picture file in the background and draws it stretched over the whole parent. The
 * constructor starts the decoding, and the first paint takes the result and turns it into a
 * texture that later paints reuse.
 */
#include "pictures/SplashPicture.h"

#include "pictures/PictureCodec.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrentRun>

SplashPicture::SplashPicture(const QString& path, QQuickItem& parent)
    : QQuickItem(&parent)
    , m_picture(QtConcurrent::run([path] { return decodePictureFile(path); }))
{
    setFlag(ItemHasContents);
    fillParent();
    connect(&parent, &QQuickItem::widthChanged, this, &SplashPicture::fillParent);
    connect(&parent, &QQuickItem::heightChanged, this, &SplashPicture::fillParent);
}

void SplashPicture::fillParent()
{
    setSize(parentItem()->size());
}

QSGNode* SplashPicture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The UI thread waits while this runs, so the picture can be taken from it here.
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node) {
        // Blocks until the decoding is done. The exchange also drops the item's own hold on the
        // decoded picture, which the node's texture replaces.
        const QImage picture = std::exchange(m_picture, {}).result();
        if (picture.isNull())
            return nullptr;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(picture));
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node;
}
