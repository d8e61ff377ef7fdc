/*
 * Undoes the sRGB curve of each channel, weights the three into one luminance, and compares two
 * luminances as a ratio.
 */
#include "theme/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

/// A channel of sRGB as light, from 0 to 1.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb one, QRgb other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // Larger over smaller, so the order of the colours does not matter: white and black give 1.05
    // / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
