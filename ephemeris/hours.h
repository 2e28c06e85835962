// Bringing an hour value into one day, as right ascensions and the corrected
// sidereal time are shown.
#pragma once

#include "ephemeris/constants.h"

namespace ephemeris {

// One day's worth of hours.
//   hours   in (-24, 48)
//   return  in [0, 24): a value below 0 has 24 added, then a value of 24 or
//           more has 24 subtracted, so a tiny negative value whose sum with
//           24 rounds to 24.0 becomes 0
inline double WrapHours(double hours) {
  if (hours < 0.0) {
    hours = hours + constants::kHoursPerDay;
  }
  if (hours >= constants::kHoursPerDay) {
    hours = hours - constants::kHoursPerDay;
  }
  return hours;
}

}  // namespace ephemeris
