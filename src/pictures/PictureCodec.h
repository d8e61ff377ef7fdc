#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Turning bytes into pictures and back. All of it is slow, and safe on any thread.

/// The PNG, JPEG or GIF picture in \a bytes, ready to draw; null if it is corrupt or absurdly large.
QImage decodePicture(const QByteArray& bytes);
/// The same for a file. A picture wider than a given \a maxWidth is scaled down to that.
QImage decodePictureFile(const QString& path, int maxWidth = 0);
/// The size of the picture in a file, empty if it cannot be decoded. Far cheaper than the picture itself.
QSize checkPictureFile(const QString& path);

/// The format in which a picture of this name is stored, "png" or "jpeg"; null if the name asks for neither.
const char* storageFormat(const QString& fileName);

/// \a picture on opaque white, in the format for \a fileName; empty if there is none.
QByteArray encodeForStorage(const QImage& picture, const QString& fileName);
