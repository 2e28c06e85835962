#include "ephemeris/equatorial.h"

#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/hours.h"

namespace ephemeris::detail {

namespace {

// Below this value of x + rho the half-angle quotient y / (x + rho) cannot be
// trusted: near 12 h it is ill-conditioned, and since the cut obliquity's
// cosine and sine do not square-sum to 1, x + rho need not even stay positive.
constexpr double kHalfAngleLimit = 1e-5;

}  // namespace

void EquatorialFromDirection(double x, double y, double z, double& ra, double& dec) {
  using namespace constants;
  const double rho = std::sqrt(1.0 - z * z);  // cosine of the declination
  dec = std::atan(z / rho) * kDegreesPerRadian;

  const double denominator = x + rho;
  if (denominator < kHalfAngleLimit) {
    // Within about 0.3 degrees of 12 h: the full-angle form, which meets the
    // half-angle form's values on both sides of the switch.
    ra = WrapHours(std::atan2(y, x) * kHoursPerRadian);
    return;
  }
  // Half-angle form: 2*atan(y / (x + rho)) is the right ascension in radians.
  ra = WrapHours(std::atan(y / denominator) * kHoursPerHalfAngleRadian);
}

}  // namespace ephemeris::detail
