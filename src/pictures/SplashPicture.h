#pragma once

#include <QFuture>
#include <QImage>
#include <QQuickItem>

/// A picture from a file, stretched over its parent while the guide starts. It is decoded on a pool thread
/// while the start-up goes on, and the frame that first draws it waits for it, so that none goes without it.
class SplashPicture : public QQuickItem
{
public:
    SplashPicture(const QString& path, QQuickItem& parent);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void fillParent();

    /// Dropped once the texture is made, which then holds the only copy.
    QFuture<QImage> m_picture;
};
