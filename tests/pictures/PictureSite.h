#pragma once

#include "server/DemoServer.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A plain picture of one colour, encoded.
inline QByteArray pictureBytes(QColor colour, QSize size = {8, 4}, const char* format = "png")
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

inline QUrl writeFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return QUrl::fromLocalFile(path);
}

/// A show server with no pictures but those that a test puts on it. Paths are below the show's folder.
struct PictureSite
{
    static inline const QString ShowFolder = "/zel_shared/tolv16/";

    QUrl put(const QString& path, const QByteArray& bytes)
    {
        writeFile(folder.path() + ShowFolder + path, bytes);
        return addressOf(path);
    }

    QUrl addressOf(const QString& path) const { return server.url() + ShowFolder + path; }
    QStringList requests() const
    {
        return QStringList(server.requestedPaths()).replaceInStrings(ShowFolder, "");
    }

    QTemporaryDir folder;
    DemoServer server{{.siteDir = folder.path()}};
};
