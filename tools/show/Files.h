#pragma once

#include <QString>
#include <QStringList>

class QImage;

// Each of these throws std::runtime_error when it fails, which ends the build.

QString readText(const QString& path);
/// The paths of a folder's files, in the order of their names.
QStringList filesIn(const QString& folder);
/// Makes the folder that the file is to go into, and returns `path`.
QString withFolder(const QString& path);
void writePicture(const QString& path, const QImage& picture);

[[noreturn]] void fail(const QString& reason);
