#pragma once

#include <QImage>
#include <QString>

// Each picture follows from its name alone, so a company has one colour and one mark wherever it appears.

QImage paintLogo(const QString& company);
QImage paintBanner(const QString& company, const QString& slogan);
QImage paintPortrait(const QString& person);
/// A terrace before a landscape, dark along its foot so that a white caption can stand there.
/// A motif that `name` mentions takes the middle.
QImage paintScene(const QString& name, QSize size);
