// Plotting the sun's altitude hour by hour on the day-arc grid picture, in
// its own pixels (geometry/charts.h).
#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "geometry/charts.h"
#include "observation/tagbogen.h"

namespace charts {

// Radius of a day-arc dot, picture pixels.
inline constexpr int kTagbogenPunktRadius = geometry::tagbogen::kDotRadius;

// Centre of a day-arc dot: a column per hour from the altitude axis, a row
// per degree upward from the time axis, the row cut toward zero.
//   stunde  0 to 26, the hour after 0 h of the curve's date
//   hoehe   degrees
QPoint TagbogenPunkt(int stunde, double hoehe);

// Centres of the dots of a day arc, hour by hour.
//   hoehen  the sun's altitude at each hour, degrees (observation::BerechneTagbogen)
std::array<QPoint, observation::kTagbogenStunden> TagbogenPunkte(
    const observation::Tagbogen& hoehen);

// Paints a goldenrod dot at each hour's altitude onto the day-arc grid.
//   return  the centres of the dots painted, hour by hour
std::array<QPoint, observation::kTagbogenStunden> ZeichneTagbogen(
    QImage& grid, const observation::Tagbogen& hoehen);

}  // namespace charts
