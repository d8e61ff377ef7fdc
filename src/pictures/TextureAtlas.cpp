/*
 * Reads the XML as a stream and copies the region of each SubTexture element out of the sheet, all
 * or nothing.
 */
#include "pictures/TextureAtlas.h"

#include <QXmlStreamReader>

Textures cutAtlas(const QByteArray& description, const QImage& sheet)
{
    Textures textures;
    QXmlStreamReader xml(description);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto number = [&attributes](const QString& key) { return attributes.value(key).toUShort(); };
        // A missing or unreadable number becomes 0, so an element without a width has an empty
        // region and rejects the whole atlas.
        const QRect region(number("x"), number("y"), number("width"), number("height"));
        if (region.isEmpty() || !sheet.rect().contains(region))
            return {};
        textures.insert(attributes.value("name").toString(), sheet.copy(region));
    }
    // Broken XML also ends the loop, so the textures cut before the error are dropped here.
    return xml.hasError() ? Textures() : textures;
}
