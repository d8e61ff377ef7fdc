#pragma once

#include <QImage>
#include <QQuickItem>

/// Tells the QML tools that a picture is a value which can be handed from a card to its view.
struct ImageValue
{
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

/// Shows a picture that a card holds in memory, smoothly at any size. Its implicit size is the picture's.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY imageChanged)
    /// Height by width, 0 without a picture: `height: width * aspect` keeps the proportions.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    /// Keeps a picture smooth that is drawn smaller than it is, at a cost in memory and time. On by default.
    Q_PROPERTY(bool mipmap MEMBER m_mipmap NOTIFY mipmapChanged)

public:
    /// Fit and Crop keep the proportions and centre the picture.
    enum FillMode { Fit, Stretch, Crop };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    bool isEmpty() const { return m_image.isNull(); }
    qreal aspect() const;

    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);

signals:
    void imageChanged();
    void fillModeChanged();
    void mipmapChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage m_image;
    FillMode m_fillMode = Fit;
    bool m_mipmap = true;
    bool m_isTextureStale = false;
};
