#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

#include <stdexcept>

/// Why the art cannot be built, in words for whoever is editing it.
struct ArtError : std::runtime_error
{
    explicit ArtError(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

/// The contents of a file. Throws ArtError.
QByteArray readFile(const QString& path);

/// An SVG file with its {placeholders} filled in.
class Drawing
{
public:
    using Values = QMap<QString, QString>;

    /// Throws ArtError if the file is missing or a placeholder has no value.
    Drawing(const QString& path, const Values& values);

    /// The drawing at its own size, or filling \a size in proportion and cut evenly where it overflows.
    QImage render(QSize size = {}) const;

private:
    QString m_path;
    QString m_svg;
};
