// Contrast of text against its background, as WCAG 2 measures it, and the
// text colours the window derives from it.
#pragma once

#include <QColor>

namespace app {

// Relative luminance of an sRGB colour, WCAG 2: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// Contrast ratio of two colours, WCAG 2: (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter; from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// A shade of the same hue and saturation as `colour` that reaches `ratio`
// against `background`: the colour itself if it already does, else the
// nearest shade, lighter on a dark background and darker on a light one
// (white or black if no shade of the hue gets there).
QColor ShadeReaching(const QColor& colour, const QColor& background, double ratio);

// Of two text colours, the one that reaches the higher contrast on every
// pixel of a background: the higher of the two least contrasts.
//   background  the pixels the text is set on (any number, at least one)
QColor BetterTextOn(const QColor& first, const QColor& second, const QList<QColor>& background);

}  // namespace app
