// Moon age from a mean lunation.
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"

namespace ephemeris {

namespace {
// Where in a mean lunation counted from JD -0.5 the new moon falls.
constexpr double kNewMoonPhase = 0.33;
}  // namespace

void MondAlter(double jd, double& age) {
  using constants::kSynodicMonth;
  const double q = (jd + 0.5) / kSynodicMonth;  // mean lunations since JD -0.5
  const double f = q - std::trunc(q);           // fractional part, sign of q kept
  age = (f - kNewMoonPhase) * kSynodicMonth;
  if (age < 0.0) {
    age = age + kSynodicMonth;
  }
}

}  // namespace ephemeris
