// Plotting the sun's altitude hour by hour on the day-arc grid picture, in
// its own pixels (geometry/charts.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

#include "geometry/charts.h"
#include "observation/day_arc.h"

namespace charts {

// Radius of a day-arc dot, picture pixels.
inline constexpr int kDayArcDotRadius = geometry::day_arc::kDotRadius;

// Centre of a day-arc dot: a column per hour from the altitude axis, a row
// per degree upward from the time axis, the row cut toward zero.
//   hour      0 to 26, the hour after 0 h of the curve's date
//   altitude  degrees
QPoint DayArcDotCentre(int hour, double altitude);

// Centres of the dots of a day arc, hour by hour.
//   altitudes  the sun's altitude at each hour, degrees (observation::ComputeDayArc)
std::array<QPoint, observation::kDayArcHours> DayArcDotCentres(
    const observation::DayArcAltitudes& altitudes);

// Paints a goldenrod dot at each of the centres onto the day-arc grid.
//   points  the dots' centres, hour by hour (DayArcDotCentres)
//   return  rectangles that hold every pixel it may have changed
std::vector<QRect> DrawDayArc(QImage& grid,
                              const std::array<QPoint, observation::kDayArcHours>& points);

}  // namespace charts
