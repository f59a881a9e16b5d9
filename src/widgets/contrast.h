#pragma once

class QColor;

// How well text of one colour reads on another, by the relative luminance and contrast
// ratio of the Web Content Accessibility Guidelines. The windows use it to choose their
// colours from the palette; the tests use it to hold them to it.
namespace Contrast {

// The ratio that ordinary text needs on its background.
constexpr double MinimumForText = 4.5;

// 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);

// From 1 (the same luminance) to 21 (black and white), whichever colour is the lighter.
double ratio(const QColor &a, const QColor &b);

} // namespace Contrast
