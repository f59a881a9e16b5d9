/*
 * Weighs each colour's linear channels into a luminance, then divides the lighter by the darker,
 * so argument order does not matter. Black and white give (1 + 0.05) / (0 + 0.05) = 21.
 */
#include "widgets/contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

// A channel of sRGB, 0 to 1, as light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace Contrast
