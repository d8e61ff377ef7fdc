#pragma once

#include <QImage>
#include <QString>

/// A picture that is held either decoded or, to spare memory, as the file from which to decode it.
class HeldPicture
{
public:
    HeldPicture() = default;
    explicit HeldPicture(const QImage& picture);

    /// Holds the file at \a path, or nothing if that cannot be decoded. Slow, and safe on any thread.
    static HeldPicture inFile(const QString& path);

    /// Empty if nothing is held.
    QSize size() const { return m_size; }
    bool isFile() const { return !m_path.isEmpty(); }
    /// A file is decoded at every call.
    QImage image() const;

private:
    QSize m_size;
    QImage m_picture;
    QString m_path;
};
