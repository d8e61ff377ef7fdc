#pragma once

#include <QFont>
#include <QStringList>

class QDir;

/// The three cuts of the guide's typeface.
enum class Face { Regular, Bold, Italic };

/// Registers the packaged font files under the faces' family names. Returns the files that cannot be read.
QStringList registerFaces(const QDir& package);

QFont faceFont(Face face, int pixelSize);
