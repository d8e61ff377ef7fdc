/*
 * Draws a Drawing through the scene graph as two batches of coloured triangles: the fills, and
 * thin fringes along slanted edges that fade to transparent. updatePaintNode() builds the fills
 * anew only when the drawing has changed, but the fringes at each update with shapes, since their
 * width on the sheet depends on its scale.
 */
#include "card/floorplan/DrawingLayer.h"

#include <QLineF>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>

namespace {

/// Coloured triangles that are drawn in one call.
class Batch : public QSGGeometryNode
{
public:
    Batch()
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    /// Adds triangles of the vertices that are added next.
    void addTriangles(const QList<quint32>& indices)
    {
        // Indices count from the first vertex of their own shape, so they are shifted by the
        // vertices already added: after four of them, 0, 1, 3 becomes 4, 5, 7. That is why the
        // triangles go in before their vertices.
        for (const quint32 index : indices)
            m_indices.push_back(m_vertices.size() + index);
    }

    void addVertex(QPointF point, QRgb premultiplied)
    {
        m_vertices.emplace_back().set(point.x(), point.y(), qRed(premultiplied), qGreen(premultiplied),
                                      qBlue(premultiplied), qAlpha(premultiplied));
    }

    /// Shows what was added since the last time, in place of what was shown.
    void commit()
    {
        m_geometry.allocate(int(m_vertices.size()), int(m_indices.size()));
        // The exchange empties the list, so the next round of fringes starts from nothing.
        std::ranges::copy(std::exchange(m_vertices, {}), m_geometry.vertexDataAsColoredPoint2D());
        std::ranges::copy(std::exchange(m_indices, {}), m_geometry.indexDataAsUInt());
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry m_geometry{QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                           QSGGeometry::UnsignedIntType};
    QSGVertexColorMaterial m_material;
    std::vector<QSGGeometry::ColoredPoint2D> m_vertices;
    std::vector<quint32> m_indices;
};

struct SlantedEdge
{
    /// It runs clockwise round its shape.
    QLineF line;
    QRgb color;
};

bool runsClockwise(const QPolygonF& outline)
{
    // Twice the signed area, positive for clockwise since y points down: the corners (0,0), (1,0),
    // (1,1), (0,1) add up to 2. The outline must not be empty.
    qreal area = 0;
    QPointF from = outline.last();
    for (const QPointF to : outline) {
        area += from.x() * to.y() - to.x() * from.y();
        from = to;
    }
    return area > 0;
}

class DrawingNode : public QSGNode
{
public:
    explicit DrawingNode(const Drawing& shown)
        : drawing(shown)
    {
        for (const Shape& shape : drawing.shapes) {
            if (!shape.indices.isEmpty())
                add(shape);
        }
        m_fills->commit();
        appendChildNode(m_fills);
        appendChildNode(m_fringes);
    }

    /// Lets each slanted edge fade out over \a width, which hides its steps.
    void setFringe(qreal width)
    {
        static const QList<quint32> twoTriangles{0, 1, 2, 1, 3, 2};
        for (const auto& [line, color] : m_slantedEdges) {
            // To the left of the edge's direction, which is outside on a clockwise outline. An
            // edge of (3, 4) with a width of 1 gives (0.8, -0.6).
            const QPointF outwards = QPointF(line.dy(), -line.dx()) * width / line.length();
            m_fringes->addTriangles(twoTriangles);
            m_fringes->addVertex(line.p1(), color);
            m_fringes->addVertex(line.p2(), color);
            m_fringes->addVertex(line.p1() + outwards, 0);
            m_fringes->addVertex(line.p2() + outwards, 0);
        }
        m_fringes->commit();
    }

    // Holding a copy keeps the list's memory in use, so a different drawing cannot turn up at the
    // same address and pass for equal.
    const Drawing drawing;

private:
    void add(const Shape& shape)
    {
        const QRgb color = qPremultiply(shape.color.rgba());
        m_fills->addTriangles(shape.indices);
        for (const QPointF vertex : shape.vertices)
            m_fills->addVertex(vertex, color);

        const bool isClockwise = runsClockwise(shape.outline);
        QPointF from = shape.outline.last();
        for (const QPointF to : shape.outline) {
            // This also passes over repeated points, so setFringe() never divides by a length of
            // zero.
            if (from.x() != to.x() && from.y() != to.y())
                m_slantedEdges.push_back({isClockwise ? QLineF(from, to) : QLineF(to, from), color});
            from = to;
        }
    }

    // Owned as child nodes.
    Batch* m_fills = new Batch;
    Batch* m_fringes = new Batch;
    std::vector<SlantedEdge> m_slantedEdges;
};

} // namespace

DrawingLayer::DrawingLayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &DrawingLayer::drawingChanged, this, &QQuickItem::update);
    connect(this, &DrawingLayer::sheetScaleChanged, this, &QQuickItem::update);
}

QSGNode* DrawingLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // Owning the old node here deletes it when there is nothing to draw or a new one takes its
    // place.
    std::unique_ptr<DrawingNode> node(static_cast<DrawingNode*>(oldNode));
    if (m_drawing.shapes.isEmpty())
        return nullptr;

    if (!node || node->drawing != m_drawing)
        node = std::make_unique<DrawingNode>(m_drawing);
    // Keeps the fringe one unit wide after scaling: at a sheet scale of 4 it is 0.25 wide on the
    // sheet.
    node->setFringe(1 / m_sheetScale);
    return node.release();
}
