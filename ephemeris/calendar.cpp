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

// Day numbers of the inverse: the Julian Day Number (the count of days
// whose noons are the whole Julian Dates) of the day that begins at MJD 0,
// JD 2400000.5, and of the first Gregorian day, 1582-10-15.
constexpr long long kDayNumberOfMjdZero = 2400001;
constexpr long long kFirstGregorianDayNumber = 2299161;

// The inverse counts days from 1 March of the year -4800 (4801 BC): years
// that begin in March end with their leap day, and -4800 starts a 400-year
// Gregorian cycle as well as a 4-year Julian one, so every integer division
// below works on positive numbers. These are the Julian Day Numbers of that
// origin in each calendar, negated.
constexpr long long kJulianEpochShift = 32082;
constexpr long long kGregorianEpochShift = 32044;

// Days in 400 Gregorian years, in 4 Julian years, and in the five months of
// 153 days from March to July (and again from August to December).
constexpr long long kDaysPer400Years = 146097;
constexpr long long kDaysPer4Years = 1461;
constexpr long long kDaysPer5Months = 153;
constexpr int kYearsBeforeEpoch = 4800;
constexpr int kMonthsPerYear = 12;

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

CalendarDate CalendarDateOf(double mjd) {
  const double wholeDays = std::floor(mjd);
  const long long dayNumber = static_cast<long long>(wholeDays) + kDayNumberOfMjdZero;
  // Days since the epoch, and whole centuries of 36524 or 36525 days before
  // them (Gregorian only: the Julian calendar needs no century correction).
  long long centuries = 0;
  long long days = dayNumber + kJulianEpochShift;
  if (dayNumber >= kFirstGregorianDayNumber) {
    const long long shifted = dayNumber + kGregorianEpochShift;
    centuries = (4 * shifted + 3) / kDaysPer400Years;
    days = shifted - kDaysPer400Years * centuries / 4;
  }
  // Years of 365 or 366 days within the century, then the day of that year,
  // which begins in March.
  const long long years = (4 * days + 3) / kDaysPer4Years;
  const long long dayOfYear = days - kDaysPer4Years * years / 4;
  const long long shiftedMonth = (5 * dayOfYear + 2) / kDaysPer5Months;  // 0 is March
  CalendarDate date;
  date.day = static_cast<int>(dayOfYear - (kDaysPer5Months * shiftedMonth + 2) / 5 + 1);
  date.month = static_cast<int>(shiftedMonth + 3 - kMonthsPerYear * (shiftedMonth / 10));
  date.year = static_cast<int>(100 * centuries + years - kYearsBeforeEpoch + shiftedMonth / 10);
  date.hour = (mjd - wholeDays) * constants::kHoursPerDay;
  return date;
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
