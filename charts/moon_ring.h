// Marking the moon's age on the moon-phase ring picture, in its own pixels
// (geometry/charts.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "geometry/charts.h"

namespace charts {

// Radius of the moon-age marker, picture pixels.
inline constexpr int kMoonAgeDotRadius = geometry::moon_ring::kMarkerDotRadius;

// Centre of the moon-age marker: on the circle through the phase pictures,
// counter-clockwise from the new moon at the right, a full turn in 30 days of
// age; each coordinate cut toward zero.
//   age  days (any value: the angle runs on around the circle)
QPoint MoonAgeDotCentre(double age);

// Paints the yellow moon-age marker onto the ring.
//   ring          the moon-phase ring, already restored to its unmarked state
//   age           moon age, days
//   markX, markY  (out) centre of the marker
//   return        a rectangle that holds every pixel it may have changed
QRect DrawMoonAgeMarker(QImage& ring, double age, std::int32_t& markX, std::int32_t& markY);

}  // namespace charts
