// Fractional turns, the civil calendar and sidereal time.
#include "ephemeris/ephemeris.h"

#include <cmath>

#include "ephemeris/constants.h"

namespace ephemeris {

namespace {

// Date number (yyyymmdd) of the last day reckoned in the Julian calendar,
// 1582-10-04, with a margin so that the comparison is safe in doubles.
constexpr double kLastJulianDate = 15821004.1;

// Offset that puts 1858-11-17 0h at MJD 0 in the day count
// 365*year + B + trunc(30.6001*(month + 1)) + day of the shifted calendar.
constexpr double kMjdEpochOffset = 679004.0;

// 30.6001 days per shifted month: the classic calendar constant that makes
// trunc(30.6001*(month+1)) count the days before each month from March on.
constexpr double kDaysPerShiftedMonth = 30.6001;

// Greenwich mean sidereal time at 0h UT (IAU 1982): 24110.54841 s in hours,
// and the polynomial's coefficients in seconds per century^n.
constexpr double kGmstAtEpochHours = 6.697374558;
constexpr double kGmstRate = 8640184.812866;
constexpr double kGmstQuadratic = 0.093104;
constexpr double kGmstCubic = 6.2e-6;

// Sidereal hours per solar hour.
constexpr double kSiderealPerSolar = 1.0027379093;

}  // namespace

double PosFrac(double x) {
  double w = x - std::trunc(x);
  if (w < 0.0) {
    w = w + 1.0;
  }
  return w;
}

double ModJulDatum(int day, int month, int year, double hour) {
  using constants::kHoursPerDay;
  const double dateNumber = (10000.0 * year + 100.0 * month) + day;
  if (month <= 2) {
    month = month + 12;
    year = year - 1;
  }
  long long b;
  if (dateNumber <= kLastJulianDate) {
    b = static_cast<long long>((year + 4716) / 4.0) - 1181;
  } else {
    b = static_cast<long long>(year / 400.0) - static_cast<long long>(year / 100.0) +
        static_cast<long long>(year / 4.0);
  }
  const double monthDays = std::trunc(kDaysPerShiftedMonth * (month + 1));
  return (365.0 * year - kMjdEpochOffset) + static_cast<double>(b) + monthDays + day +
         hour / kHoursPerDay;
}

double LokSternzeit(double mjd, double longitude) {
  using namespace constants;
  const double mjd0 = std::trunc(mjd);
  const double ut = (mjd - mjd0) * kHoursPerDay;
  const double t0 = (mjd0 - kMjdJ2000) / kDaysPerCentury;
  double gmst = ut * kSiderealPerSolar +
                ((kGmstQuadratic - t0 * kGmstCubic) * t0 + kGmstRate) * t0 / kSecondsPerHour;
  gmst = gmst + kGmstAtEpochHours;
  return kHoursPerDay * PosFrac((gmst - longitude / kDegreesPerHour) / kHoursPerDay);
}

}  // namespace ephemeris
