/*
 * Turns a folder of drawings into one sheet and an XML description of it. The list of textures
 * passes through three steps: drawTextures renders it, pack sorts it and gives every texture its
 * position, and describe writes those positions down. Painting and describing both rely on the
 * positions, so packing has to come first.
 */
#include "Atlas.h"

#include "Drawing.h"

#include <QPainter>
#include <QXmlStreamWriter>

namespace {

constexpr int MaxSheetWidth = 1100;
/// Clear pixels around each texture, so that none bleeds into its neighbour when the sheet is scaled.
constexpr int Padding = 2;

struct Texture
{
    QString name;
    QImage image;
    QPoint position;
};

// Reads one texture per line: its name, its drawing and any number of key=value words. The line
// "star-big star size=48" renders star.svg with 48 for {size} and calls the result star-big. Blank
// lines and lines that start with # are skipped.
QList<Texture> drawTextures(const QDir& folder)
{
    QList<Texture> textures;
    for (const QString& line : QString::fromUtf8(readFile(folder.filePath("textures.txt"))).split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || line.startsWith(u'#'))
            continue;
        if (words.size() < 2)
            throw ArtError("The texture " + words[0] + " names no drawing");

        Drawing::Values values;
        // Splits at the first equals sign, so a value may contain further ones. A word without any
        // gives an empty value.
        for (const QString& word : words.mid(2))
            values.insert(word.section(u'=', 0, 0), word.section(u'=', 1));
        textures.append({words[0], Drawing(folder.filePath(words[1] + ".svg"), values).render()});
    }
    return textures;
}

/// Places the textures on shelves, the tallest first, and returns the size of the sheet.
QSize pack(QList<Texture>& textures)
{
    // The stable sort keeps textures of equal height in the order of the list, so the same list
    // gives the same layout each time.
    std::ranges::stable_sort(textures, std::greater(),
                             [](const Texture& texture) { return texture.image.height(); });

    QSize sheet(0, 0);
    QPoint corner;
    for (Texture& texture : textures) {
        // The padding goes on both sides: a texture of 20 by 10 takes a cell of 24 by 14.
        const QSize cell = texture.image.size() + 2 * QSize(Padding, Padding);
        // Starts a new shelf below everything placed so far. As heights only decrease, the first
        // cell of a shelf is its tallest and no later one reaches below it. A texture wider than
        // the limit gets a shelf to itself and widens the sheet.
        if (corner.x() + cell.width() > MaxSheetWidth)
            corner = {0, sheet.height()};
        texture.position = corner + QPoint(Padding, Padding);
        corner.rx() += cell.width();
        sheet = sheet.expandedTo({corner.x(), corner.y() + cell.height()});
    }
    return sheet;
}

QByteArray describe(const QList<Texture>& textures, const QString& sheetFileName)
{
    QByteArray description;
    QXmlStreamWriter xml(&description);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", sheetFileName);
    // The position and size leave out the padding, so they outline the texture alone.
    for (const Texture& texture : textures) {
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", texture.name);
        xml.writeAttribute("x", QString::number(texture.position.x()));
        xml.writeAttribute("y", QString::number(texture.position.y()));
        xml.writeAttribute("width", QString::number(texture.image.width()));
        xml.writeAttribute("height", QString::number(texture.image.height()));
    }
    xml.writeEndDocument();
    return description;
}

} // namespace

Atlas buildAtlas(const QDir& folder, const QString& sheetFileName)
{
    QList<Texture> textures = drawTextures(folder);
    // pack() also reorders the list, so the description follows the packed order and not that of
    // the file.
    QImage sheet(pack(textures), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);

    QPainter painter(&sheet);
    for (const Texture& texture : textures)
        painter.drawImage(texture.position, texture.image);
    painter.end();
    return {sheet, describe(textures, sheetFileName)};
}
