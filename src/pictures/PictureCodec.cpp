/*
 * Turns picture bytes into images ready to draw, and images into bytes to store. All reading goes
 * through decode(), which picks the format from the first bytes and checks the stated size before
 * it reads the pixels. Failure shows as a null picture, an empty size or empty bytes.
 */
#include "pictures/PictureCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr int MaxSide = 32767;
// At four bytes a pixel this limits a decoded picture to 128 MiB: 8000 by 4000 passes, 8000 by
// 5000 does not.
constexpr qint64 MaxPixels = 32 * 1024 * 1024;

bool isReasonable(QSize size)
{
    return !size.isEmpty() && size.width() <= MaxSide && size.height() <= MaxSide
           && qint64(size.width()) * size.height() <= MaxPixels;
}

struct Decoded
{
    QImage picture;
    QSize fullSize;
};

Decoded decode(QIODevice& source, int maxWidth = 0)
{
    if (!source.open(QIODevice::ReadOnly))
        return {};

    // Naming the format keeps out the other decoders that may be installed; the one for SVG opens local
    // files.
    const QByteArray signature = source.peek(4);
    // Whatever is neither PNG nor GIF is tried as JPEG, and canRead() turns it down if it is not.
    const char* format = signature == "\x89PNG" ? "png" : signature == "GIF8" ? "gif" : "jpeg";
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!isReasonable(size))
        return {};
    // With a width of 1000, 4000 by 3000 becomes 1000 by 750. A very flat picture would round to
    // height 0, hence the minimum of 1.
    if (maxWidth > 0 && size.width() > maxWidth)
        reader.setScaledSize((QSizeF(size) * maxWidth / size.width()).toSize().expandedTo({1, 1}));

    QImage picture = reader.read();
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The size is that before scaling, so checkPictureFile() learns the true one from a thumbnail.
    return {picture, picture.isNull() ? QSize() : size};
}

Decoded decodeFile(const QString& path, int maxWidth)
{
    QFile file(path);
    return path.isEmpty() ? Decoded() : decode(file, maxWidth);
}

} // namespace

QImage decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return decode(buffer).picture;
}

QImage decodePictureFile(const QString& path, int maxWidth)
{
    return decodeFile(path, maxWidth).picture;
}

QSize checkPictureFile(const QString& path)
{
    constexpr int thumbnailWidth = 32;
    return decodeFile(path, thumbnailWidth).fullSize;
}

const char* storageFormat(const QString& fileName)
{
    const QString name = fileName.toLower();
    if (name.contains(u".png"))
        return "png";
    return name.contains(u".jpg") || name.contains(u".jpeg") ? "jpeg" : nullptr;
}

QByteArray encodeForStorage(const QImage& picture, const QString& fileName)
{
    const char* format = storageFormat(fileName);
    if (picture.isNull() || !format)
        return {};

    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // The temporary painter ends with this statement, before the canvas is saved.
    QPainter(&canvas).drawImage(0, 0, picture);

    // For PNG a high quality only means no compression.
    const int quality = qstrcmp(format, "jpeg") == 0 ? 100 : -1;
    QBuffer buffer;
    return canvas.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}
