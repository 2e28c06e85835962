// Low-precision solar theory: mean anomaly, a two-term equation of centre,
// a secular term and a fixed obliquity; the ecliptic latitude is taken as 0.
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/equatorial.h"

namespace ephemeris {

namespace {

constexpr double kCentreFirstTerm = 6893.0;       // arcseconds, sin(M)
constexpr double kCentreSecondTerm = 72.0;        // arcseconds, sin(2M)
constexpr double kSecularTerm = 6191.2;           // arcseconds per century
constexpr double kLongitudeConstant = 0.7859453;  // revolutions

}  // namespace

void SonnePosition(double T, double& ra, double& dec) {
  using namespace constants;
  const double m = PosFrac(T * kSunMeanAnomalyRate + kSunMeanAnomalyAtJ2000) * kFullCircle;
  const double dl = std::sin(m) * kCentreFirstTerm + std::sin(2.0 * m) * kCentreSecondTerm;
  const double u =
      ((m / kFullCircle) + ((T * kSecularTerm + dl) / kArcsecPerRevolution)) + kLongitudeConstant;
  const double l = PosFrac(u) * kFullCircle;  // ecliptic longitude, radians

  const double sinL = std::sin(l);
  const double x = std::cos(l);
  const double y = sinL * kCosObliquity;
  const double z = sinL * kSinObliquity;
  detail::EquatorialFromDirection(x, y, z, ra, dec);
}

}  // namespace ephemeris
