#pragma once

#include "support/Testing.h"

#include <QFile>

/// The bytes of a file in samples/.
inline QByteArray sample(const QString& name)
{
    QFile file(sourceDir().filePath("tests/remote/samples/" + name));
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << name;
    return file.readAll();
}
