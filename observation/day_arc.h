// The sun's day arc: its altitude at each whole hour from 0 h of the captured
// date to 2 h of the next day, as "TB-Sonne" plots it.
#pragma once

#include <array>

#include "geometry/charts.h"
#include "observation/state.h"

namespace observation {

// Hours of the day arc, one for each hour column of the day-arc grid.
inline constexpr int kDayArcHours = geometry::day_arc::kHours;

// The sun's altitude at hour k after 0 h of the curve's date, degrees.
using DayArcAltitudes = std::array<double, kDayArcHours>;

// The sun's altitude hour by hour for the date of the state's MJD (from 0 h,
// MJD cut toward zero), at the city's Laenge and Breite, with the sun fixed
// at its position for T and the plain sidereal time of each hour, without
// the corrections of the sidereal-time read-out. The day value is stepped by
// an hour at a time, so hour 24 falls a hair short of the next day's 0 h.
// Leaves LST, RaSonne and DecSonne as the last hour's values.
//   return  altitude of hour 0 to 26, degrees, in [-90, 90]
DayArcAltitudes ComputeDayArc(Beobachtung& b);

}  // namespace observation
