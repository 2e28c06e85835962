// Zenitrion's ephemeris core: calendar, sidereal time, low-precision sun and
// moon positions, horizon altitude and moon age. Pure functions on IEEE
// doubles with no state; every routine evaluates its formula in a fixed order
// so that results are reproducible to the last bit.
#pragma once

namespace ephemeris {

// Fractional part mapped into one turn.
//   x       any double with |x| < 2^63
//   return  x minus its whole part toward zero, plus 1 when that is negative:
//           [0, 1); exactly 1.0 for negative x of magnitude <= 2^-54
double PosFrac(double x);

// Modified Julian Date of a civil date and decimal hour. Dates up to
// 1582-10-04 are Julian calendar, later ones Gregorian.
//   day, month, year  calendar date (January and February are shifted to
//                     months 13 and 14 of the previous year internally)
//   hour              decimal hours since 0h of that date, not reduced
//   return            days since 1858-11-17 0h
double ModJulDatum(int day, int month, int year, double hour);

// A civil date and a time of day, as CalendarDateOf gives them.
struct CalendarDate {
  int year = 0;       // astronomical numbering: 0 is 1 BC, -1 is 2 BC
  int month = 0;      // 1 to 12
  int day = 0;        // day of the month, 1 to 31
  double hour = 0.0;  // decimal hours since 0h of the date, in [0, 24)
};

// Civil date and time of day of a Modified Julian Date, in the calendar that
// ModJulDatum reckons in: Julian up to 1582-10-04 (MJD -100841), Gregorian
// from 1582-10-15 (MJD -100840) on. It inverts ModJulDatum for every date
// either calendar has; the ten dates 1582-10-05 to 1582-10-14, which
// ModJulDatum reckons as Gregorian, come back as the Julian dates that the
// same days have (1582-10-14 gives MJD -100841, read back as 1582-10-04).
//   mjd     days since 1858-11-17 0h, at least -2400000.5 (JD 0, 4713 BC)
//   return  the date of the day that holds mjd (the whole part taken toward
//           minus infinity: MJD -0.25 is 1858-11-16 18h) and the hours since
//           its 0h
CalendarDate CalendarDateOf(double mjd);

// Local mean sidereal time (IAU 1982 GMST polynomial). The longitude is
// subtracted although it is east-positive, as the program has always
// reckoned (docs/ARCHITECTURE.md, "Kept quirks").
//   mjd        Modified Julian Date, days
//   longitude  degrees, east positive, subtracted as longitude/15 hours
//   return     hours, in [0, 24) (exactly 24.0 in one rounding case)
double LokSternzeit(double mjd, double longitude);

// Sun position from a two-term equation of centre and a fixed obliquity.
//   T    Julian centuries since J2000.0
//   ra   (out) right ascension, hours, in [0, 24)
//   dec  (out) declination, degrees
void SonnePosition(double T, double& ra, double& dec);

// Moon position from a 14-term longitude and 8-term latitude series.
//   T    Julian centuries since J2000.0
//   ra   (out) right ascension, hours, in [0, 24)
//   dec  (out) declination, degrees
void MondPosition(double T, double& ra, double& dec);

// Altitude of an object above the horizon.
//   ra        right ascension, hours
//   dec       declination, degrees
//   latitude  geographic latitude, degrees, north positive
//   lst       local sidereal time, hours
//   altitude  (out) degrees, in [-90, 90]
void Hoehenwinkel(double ra, double dec, double latitude, double lst, double& altitude);

// Moon age counted from a mean new moon.
//   jd   Julian Date, days
//   age  (out) days since the last mean new moon, in [0, 29.530588]
void MondAlter(double jd, double& age);

// Illuminated fraction of the moon's disc as seen from the earth, from the
// angle between sun and moon on the sky (their elongation psi):
// k = (1 - cos psi) / 2, with cos psi = sin ds sin dm + cos ds cos dm
// cos(15 deg (as - am)); true degrees (pi/180), cos psi clamped to [-1, 1].
//   sunRa, moonRa    right ascension of sun and moon, hours
//   sunDec, moonDec  declination of sun and moon, degrees
//   return           fraction of the disc that is lit, in [0, 1]: 0 at new
//                    moon, 1 at full moon, about 0.5 at the quarters
double MoonLitFraction(double sunRa, double sunDec, double moonRa, double moonDec);

}  // namespace ephemeris
