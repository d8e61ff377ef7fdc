/*
 * Draws a Lettering as one geometry node with one texture, two triangles to a patch. A new
 * lettering schedules an update, which replaces the whole node.
 */
#include "card/floorplan/LabelLayer.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

namespace {

/// Covers only the patches that hold a label: blending the empty rest would cost a whole screen a frame.
class LabelNode : public QSGGeometryNode
{
public:
    LabelNode(const Lettering& lettering, QQuickWindow& window)
        : m_texture(window.createTextureFromImage(lettering.picture))
        , m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 6 * int(lettering.patches.size()))
    {
        const QSize size = lettering.picture.size();
        QSGGeometry::TexturedPoint2D* vertex = m_geometry.vertexDataAsTexturedPoint2D();
        // As a QRectF, a patch 10 wide from 0 ends at 10; QRect's own right() would give 9.
        for (const QRectF patch : lettering.patches) {
            for (const QPointF corner : {patch.topLeft(), patch.topRight(), patch.bottomLeft(),
                                         patch.topRight(), patch.bottomRight(), patch.bottomLeft()}) {
                // Vertices are placed in sheet units, while texture coordinates run from 0 to 1
                // across the picture.
                const QPointF place = lettering.pictureToSheet.map(corner);
                (vertex++)->set(place.x(), place.y(), corner.x() / size.width(), corner.y() / size.height());
            }
        }
        // The default is a strip, which would join neighbouring patches.
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        m_material.setTexture(m_texture.get());
        m_material.setFiltering(QSGTexture::Linear);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

private:
    // The material only points to the texture, so the node has to own it.
    std::unique_ptr<QSGTexture> m_texture;
    QSGGeometry m_geometry;
    QSGTextureMaterial m_material;
};

} // namespace

LabelLayer::LabelLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag updatePaintNode() is not called.
    setFlag(ItemHasContents);
    connect(this, &LabelLayer::letteringChanged, this, &QQuickItem::update);
}

QSGNode* LabelLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // A node that is not returned again must be deleted here.
    delete oldNode;
    return m_lettering.patches.isEmpty() ? nullptr : new LabelNode(m_lettering, *window());
}
