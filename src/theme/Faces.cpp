#include "theme/Faces.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

namespace {

struct PackagedFace
{
    const char* family;
    const char* file;
};

// In the order of Face.
constexpr PackagedFace PackagedFaces[]{
    {"Proxima Nova", "assets/fonts/regular.ttf"},
    {"Proxima Nova Bold", "assets/fonts/bold.ttf"},
    {"Proxima Nova Italic", "assets/fonts/italic.ttf"},
};

/// The family that a font file calls itself; empty if it cannot be read. Each file is loaded once a run.
QString loadFamily(const QString& path)
{
    static QHash<QString, QString> families;
    QString& family = families[path];
    if (family.isEmpty())
        family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0);
    return family;
}

} // namespace

QStringList registerFaces(const QDir& package)
{
    QStringList missing;
    for (const auto& [name, file] : PackagedFaces) {
        if (const QString family = loadFamily(package.absoluteFilePath(file)); family.isEmpty())
            missing.append(file);
        else
            QFont::insertSubstitution(name, family);
    }
    return missing;
}

QFont faceFont(Face face, int pixelSize)
{
    // Asked for by its own family, the font is found without a search through the device's fonts.
    QFont font(QFont::substitute(PackagedFaces[static_cast<int>(face)].family));
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(face == Face::Bold);
    font.setItalic(face == Face::Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
