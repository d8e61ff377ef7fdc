#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

/// One sheet of textures and the XML that says where each of them lies.
struct Atlas
{
    QImage sheet;
    QByteArray description;
};

/// Draws and packs the textures that "textures.txt" in \a folder lists. Throws ArtError.
Atlas buildAtlas(const QDir& folder, const QString& sheetFileName);
