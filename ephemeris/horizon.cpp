// Altitude of an object above the horizon of an observer.
#include <algorithm>
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"

namespace ephemeris {

void Hoehenwinkel(double ra, double dec, double latitude, double lst, double& altitude) {
  using constants::kDegree;
  using constants::kDegreesPerHour;
  const double tau = (lst - ra) * kDegreesPerHour;  // hour angle, degrees, not reduced
  double s = std::sin(dec * kDegree) * std::sin(latitude * kDegree) +
             (std::cos(dec * kDegree) * std::cos(latitude * kDegree)) * std::cos(tau * kDegree);
  // Rounding can carry s a unit past +-1 for an object in the zenith or
  // nadir; the clamp gives the altitude of the exact zenith there.
  s = std::clamp(s, -1.0, 1.0);
  altitude = std::asin(s) / kDegree;
}

}  // namespace ephemeris
