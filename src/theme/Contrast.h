#pragma once

#include <QColor>

/// How bright \a colour looks, from 0 for black to 1 for white, as the usual measure of text contrast has it.
double relativeLuminance(QRgb colour);

/// How far apart two colours stand in brightness, from 1 for alike to 21 for black on white. Text wants 4.5,
/// a line or a shape that must be seen wants 3.
double contrastRatio(QRgb one, QRgb other);
