#pragma once

#include "card/floorplan/BoothLabels.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The booth labels that can be seen in one pose of the sheet, painted pixel for pixel into one picture.
struct Lettering
{
    Q_GADGET
    QML_VALUE_TYPE(boothLettering)

public:
    QImage picture;
    QTransform pictureToSheet;
    /// The parts of the picture that hold a label.
    QList<QRect> patches;

    bool operator==(const Lettering& other) const { return picture.cacheKey() == other.picture.cacheKey(); }
};

/// Paints the labels on and around \a screen. Each booth has the fit of the same index.
Lettering paintLabels(const Booths& booths, const QList<LabelFit>& fits, const QTransform& sheetToScreen,
                      const QRect& screen);
