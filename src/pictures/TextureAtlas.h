#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

using Textures = QHash<QString, QImage>;

/// Cuts \a sheet into the textures that the XML \a description names; none if the two do not fit together.
Textures cutAtlas(const QByteArray& description, const QImage& sheet);
