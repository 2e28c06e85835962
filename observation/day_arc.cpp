#include "observation/day_arc.h"

#include <cmath>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"

namespace observation {

namespace {

// One hour in days, added to the running day value after each hour: the
// double 0.041666666666666664.
constexpr double kDaysPerHour = 1.0 / ephemeris::constants::kHoursPerDay;

}  // namespace

DayArcAltitudes ComputeDayArc(Beobachtung& b) {
  DayArcAltitudes altitudes{};
  double mjd = std::trunc(b.MJD);  // 0 h of the captured date, then each hour
  for (double& altitude : altitudes) {
    b.LST = ephemeris::LokSternzeit(mjd, b.Laenge);
    ephemeris::SonnePosition(b.T, b.RaSonne, b.DecSonne);
    ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, altitude);
    mjd = mjd + kDaysPerHour;
  }
  return altitudes;
}

}  // namespace observation
