// The lit fraction of the moon's disc from the positions of sun and moon.
#include <algorithm>
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"

namespace ephemeris {

// The lit fraction is a display value, reckoned in true degrees rather than
// the program's cut ones.
using constants::kTrueDegree;

double MoonLitFraction(double sunRa, double sunDec, double moonRa, double moonDec) {
  const double ds = sunDec * kTrueDegree;
  const double dm = moonDec * kTrueDegree;
  const double hourAngle = constants::kDegreesPerHour * (sunRa - moonRa) * kTrueDegree;
  double cosPsi = std::sin(ds) * std::sin(dm) + std::cos(ds) * std::cos(dm) * std::cos(hourAngle);
  // Rounding can carry the cosine a unit past +-1 when sun and moon stand
  // at the same or at opposite points.
  cosPsi = std::clamp(cosPsi, -1.0, 1.0);
  return (1.0 - cosPsi) / 2.0;
}

}  // namespace ephemeris
