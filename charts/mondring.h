// Marking the moon's age on the moon-phase ring picture (400 x 400, ring
// centre 200, 200), in its own pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

namespace charts {

// Radius of the moon-age marker, picture pixels.
inline constexpr int kMondalterRadius = 10;

// Centre of the moon-age marker: radius 146 around the ring centre, 12 degrees
// per day of age counter-clockwise from the new moon at the right.
//   age  days (any value: the angle runs on around the circle)
QPoint MondalterPunkt(double age);

// Paints the yellow moon-age marker (diameter 20) onto the ring.
//   ring  the moon-phase ring, already restored to its unmarked state
//   age   moon age, days
//   mondalterTage  (out) the age cut toward zero
//   markX, markY   (out) centre of the marker
void ZeichneMondalter(QImage& ring, double age, std::int32_t& mondalterTage, std::int32_t& markX,
                      std::int32_t& markY);

}  // namespace charts
