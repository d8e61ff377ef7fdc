#pragma once

#include <QDir>
#include <QString>

/// The two folders of the application: its read-only package and its own storage.
class Files
{
public:
    virtual ~Files() = default;

    virtual QDir package() const = 0;
    virtual QDir storage() const = 0;
    virtual void excludeFromBackup(const QString& path) = 0;
};
