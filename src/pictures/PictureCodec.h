#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Turning bytes into pictures and back. All of it is slow, and safe on any thread.

/// The PNG, JPEG or GIF picture in \a bytes, ready to draw; null if it is corrupt or absurdly large.
QImage decodePicture(const QByteArray& bytes);
QImage decodePictureFile(const QString& path);

/// \a picture on opaque white, as PNG or JPEG by \a fileName; empty if the name asks for neither.
QByteArray encodeForStorage(const QImage& picture, const QString& fileName);
