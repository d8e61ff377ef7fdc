/*
 * Reads, lists and writes files, and turns a failure to open, find, make or save one into an
 * exception through fail().
 */
#include "Files.h"

#include <QDir>
#include <QImage>

#include <stdexcept>

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("Cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

QStringList filesIn(const QString& folder)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        paths.append(file.filePath());
    if (paths.isEmpty())
        fail("No files in " + folder);
    return paths;
}

QString withFolder(const QString& path)
{
    if (!QFileInfo(path).dir().mkpath("."))
        fail("Cannot make the folder of " + path);
    return path;
}

void writePicture(const QString& path, const QImage& picture)
{
    constexpr int JpegQuality = 88;
    constexpr int QuickPngCompression = 70;
    // Qt picks the format from the suffix. For a PNG the number sets only the compression, where a
    // higher one is quicker and makes a larger file.
    if (!picture.save(withFolder(path), nullptr, path.endsWith(".png") ? QuickPngCompression : JpegQuality))
        fail("Cannot write " + path);
}

void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}
