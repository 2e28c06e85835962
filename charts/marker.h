// Marker colours, the point on a circle where a marker goes, and the one
// drawing primitive the charts use: a filled disc.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

namespace charts {

// Colours, 32-bit ARGB, named as the SVG and X11 colour names call them.
inline constexpr QRgb kDarkBlue = 0xFF00008B;   // earth disc and its label
inline constexpr QRgb kGoldenrod = 0xFFDAA520;  // sun dots
inline constexpr QRgb kSilver = 0xFFC0C0C0;     // moon dot
inline constexpr QRgb kYellow = 0xFFFFFF00;     // moon-age marker

// Picture pixel of the point at an angle and radius around a centre, each
// coordinate cut toward zero: (cx + r*cos a, cy - r*sin a).
//   angle   radians, counter-clockwise as seen on screen from the right
//   radius  picture pixels;  cx, cy  centre, picture pixels
QPoint PointOnCircle(double angle, double radius, double cx, double cy);

// Fills the disc inscribed in the rectangle from (left, top) to (right,
// bottom), picture pixels: solid, no outline, anti-aliased, fully opaque.
//   return  the pixels it may have changed: the rectangle, widened by a pixel
//           on every side
QRect FillDisc(QPainter& painter, int left, int top, int right, int bottom, QRgb colour);

// Fills the disc inscribed in the square centre +- half, as FillDisc.
QRect FillDot(QPainter& painter, QPoint centre, int half, QRgb colour);

}  // namespace charts
