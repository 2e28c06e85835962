// Marking the earth, the sun and the moon on the sky dial picture, in its own
// pixels (geometry/charts.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "geometry/charts.h"

namespace charts {

// Radius of the sun's and the moon's dot, picture pixels.
inline constexpr int kSkyDialDotRadius = geometry::sky_dial::kDotRadius;

// Centre of the sun's dot for a right ascension, on the circle through the
// sun symbols: 0 h at the top, hours counter-clockwise, each coordinate cut
// toward zero.
//   sunRa  sun right ascension, hours (any value: the angle runs on around
//          the circle)
QPoint SunDotCentre(double sunRa);

// Centre of the moon's dot, on the small circle around the earth.
//   moonRa  moon right ascension, hours
QPoint MoonDotCentre(double moonRa);

// Paints the earth disc with its label "ERDE", then the sun's dot, then the
// moon's dot; later paint covers earlier paint.
//   dial          the sky dial picture, painted in place
//   sunRa         sun right ascension, hours
//   moonRa        moon right ascension, hours
//   markX, markY  (out) centre of the sun's dot while it is painted, then of
//                 the moon's dot
//   return        rectangles that hold every pixel it may have changed
std::vector<QRect> DrawSkyDial(QImage& dial, double sunRa, double moonRa, std::int32_t& markX,
                               std::int32_t& markY);

}  // namespace charts
