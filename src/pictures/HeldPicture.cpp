/*
 * Keeps either a decoded picture or a path; a path that is set makes image() decode the file anew.
 */
#include "pictures/HeldPicture.h"

#include "pictures/PictureCodec.h"

HeldPicture::HeldPicture(const QImage& picture)
    : m_size(picture.size())
    , m_picture(picture)
{}

HeldPicture HeldPicture::inFile(const QString& path)
{
    HeldPicture held;
    held.m_size = checkPictureFile(path);
    held.m_path = path;
    return held;
}

QImage HeldPicture::image() const
{
    return m_path.isEmpty() ? m_picture : decodePictureFile(m_path);
}
