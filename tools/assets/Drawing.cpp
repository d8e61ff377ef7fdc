/*
 * Loads an SVG as text, fills in its placeholders and renders it at any size, with every failure
 * reported as an ArtError.
 */
#include "Drawing.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtError("Cannot read " + path);
    return file.readAll();
}

Drawing::Drawing(const QString& path, const Values& values)
    : m_path(path)
    , m_svg(QString::fromUtf8(readFile(path)))
{
    for (const auto& [key, value] : values.asKeyValueRange())
        m_svg.replace('{' + key + '}', value);

    // Runs after the replacements, so a match is a placeholder that got no value. Style rules such
    // as {fill:red} do not match, because only word characters may stand between the braces.
    static const QRegularExpression placeholder(R"(\{\w+\})");
    if (const auto unfilled = placeholder.match(m_svg); unfilled.hasMatch())
        throw ArtError(path + " needs a value for " + unfilled.captured());
}

QImage Drawing::render(QSize size) const
{
    QSvgRenderer renderer(m_svg.toUtf8());
    if (!renderer.isValid())
        throw ArtError(m_path + " is not valid SVG");

    QImage image(size.isValid() ? size : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A drawing of 100 by 50 for an image of 200 by 200 grows to 400 by 200, and centring it cuts
    // 100 from the left and the right.
    QRectF bounds({}, QSizeF(renderer.defaultSize()).scaled(image.size(), Qt::KeepAspectRatioByExpanding));
    bounds.moveCenter(QRectF(image.rect()).center());

    QPainter painter(&image);
    renderer.render(&painter, bounds);
    painter.end();
    return image;
}
