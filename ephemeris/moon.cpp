// Low-precision lunar theory: five fundamental arguments, a 14-term series
// for the ecliptic longitude, an 8-term series for the latitude and a fixed
// obliquity for the turn into equatorial coordinates.
#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/equatorial.h"
#include "ephemeris/moon_series.h"

namespace ephemeris {

namespace detail {

namespace {

// Fundamental arguments: value at J2000.0 (revolutions) and rate
// (revolutions per Julian century).
constexpr double kMeanLongitudeAtJ2000 = 0.606433;  // L0
constexpr double kMeanLongitudeRate = 1336.855225;
constexpr double kMeanAnomalyAtJ2000 = 0.374897;  // l
constexpr double kMeanAnomalyRate = 1325.55241;
constexpr double kElongationAtJ2000 = 0.827361;  // D
constexpr double kElongationRate = 1236.853086;
constexpr double kArgLatitudeAtJ2000 = 0.259086;  // F
constexpr double kArgLatitudeRate = 1342.227825;

// Main term of the ecliptic latitude, arcseconds, times sin(S).
constexpr double kLatitudeMainTerm = 18520.0;

// A fundamental argument in radians: the fraction of a turn of
// rate*T + value at J2000.0, times the full circle.
double Argument(double T, double rate, double atJ2000) {
  return PosFrac(T * rate + atJ2000) * constants::kFullCircle;
}

}  // namespace

MoonSeries EvaluateMoonSeries(double T) {
  const double l0 = PosFrac(T * kMeanLongitudeRate + kMeanLongitudeAtJ2000);
  const double l = Argument(T, kMeanAnomalyRate, kMeanAnomalyAtJ2000);
  const double ls = Argument(T, constants::kSunMeanAnomalyRate, constants::kSunMeanAnomalyAtJ2000);
  const double d = Argument(T, kElongationRate, kElongationAtJ2000);
  const double f = Argument(T, kArgLatitudeRate, kArgLatitudeAtJ2000);

  // Longitude perturbations, arcseconds, summed in row order.
  double dl = std::sin(l) * 22640.0;
  dl = dl + std::sin(l - 2.0 * d) * -4586.0;
  dl = dl + std::sin(2.0 * d) * 2370.0;
  dl = dl + std::sin(2.0 * l) * 769.0;
  const double sinLs = std::sin(ls);
  dl = dl + sinLs * -668.0;
  const double sin2F = std::sin(2.0 * f);
  dl = dl + sin2F * -412.0;
  dl = dl + std::sin(2.0 * l - 2.0 * d) * -212.0;
  dl = dl + std::sin((l + ls) - 2.0 * d) * -206.0;
  dl = dl + std::sin(l + 2.0 * d) * 192.0;
  dl = dl + std::sin(ls - 2.0 * d) * -165.0;
  dl = dl + std::sin(d) * -125.0;
  dl = dl + std::sin(l + ls) * -110.0;
  dl = dl + std::sin(l - ls) * 148.0;
  dl = dl + std::sin(2.0 * f - 2.0 * d) * -55.0;

  // Argument of latitude corrected by the longitude perturbations.
  const double s = f + ((dl + sin2F * 412.0) + sinLs * 541.0) / constants::kArcsecPerRadian;
  const double h = f - 2.0 * d;

  // Latitude terms beyond the main one, arcseconds, summed in row order.
  double n = std::sin(h) * -526.0;
  n = n + std::sin(l + h) * 44.0;
  n = n + std::sin((0.0 - l) + h) * -31.0;
  n = n + std::sin(ls + h) * -23.0;
  n = n + std::sin((0.0 - ls) + h) * 11.0;
  n = n + std::sin(-2.0 * l + f) * -25.0;
  n = n + std::sin((0.0 - l) + f) * 21.0;

  return MoonSeries{l0, dl, s, n};
}

}  // namespace detail

void MondPosition(double T, double& ra, double& dec) {
  using namespace constants;
  const detail::MoonSeries series = detail::EvaluateMoonSeries(T);
  const double lambda =
      PosFrac(series.meanLongitude + series.longitudeSum / kArcsecPerRevolution) * kFullCircle;
  const double beta =
      (std::sin(series.argLatitude) * detail::kLatitudeMainTerm + series.latitudeRest) /
      kArcsecPerRadian;

  // Direction on the ecliptic, then turned about the equinox line.
  const double cosBeta = std::cos(beta);
  const double x = cosBeta * std::cos(lambda);
  const double v = cosBeta * std::sin(lambda);
  const double w = std::sin(beta);
  const double y = v * kCosObliquity - w * kSinObliquity;
  const double z = v * kSinObliquity + w * kCosObliquity;
  detail::EquatorialFromDirection(x, y, z, ra, dec);
}

}  // namespace ephemeris
