// The words for the markers on the charts, for tooltips and screen readers:
// what a dot on the sky dial, the moon-age marker and a day-arc dot stand
// for, and the calculation they come from. UTF-8; numbers with the locale's
// decimal separator; every date in the calendar ModJulDatum reckons in.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "observation/day_arc.h"
#include "observation/state.h"

namespace observation {

// A body on the sky dial.
//   name  "Sonne" or "Mond";  ra  hours, [0, 24);  dec  degrees
//   return "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°": whole hours,
//          minutes cut toward zero with two digits, the declination rounded
//          to one decimal with its sign
std::string BodyPositionText(std::string_view name, double ra, double dec,
                             std::string_view decimalSeparator);

// Date, time and city of the calculated moment, the state's MJD:
// "5.5.2018 21:02:52, Leipzig" (date without leading zeros, the time to the
// nearest second with two-digit minutes and seconds; no city part while the
// city is empty).
std::string CalculationSource(const Beobachtung& b);

// The words for the sun's and the moon's dot of one calculation, and the
// calculation they come from.
struct SkyDialTexts {
  std::string sun;     // "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°"
  std::string moon;    // "Mond: Rektaszension 19 h 30 min, Deklination -20,2°"
  std::string source;  // "5.5.2018 21:02:52, Leipzig"
};

// The sky dial's markers for the right ascensions they are painted at, with
// the declinations of the state.
//   ras, ram  right ascension of sun and moon, hours
SkyDialTexts SkyDialMarkerTexts(const Beobachtung& b, double ras, double ram,
                                std::string_view decimalSeparator);

// Name of the phase whose picture on the moon-phase ring is nearest to an
// age: one of eight, index round(age / synodic month * 8) mod 8, from
// "Neumond" through "Vollmond" to "abnehmende Sichel".
//   age  days
std::string_view PhaseName(double age);

// The moon-age marker: "Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet".
//   age          days, rounded to one decimal
//   litFraction  lit fraction of the disc, [0, 1], shown in whole percent
std::string MoonAgeText(double age, double litFraction, std::string_view decimalSeparator);

// The lit fraction of the moon's disc for the state's sun and moon
// positions, [0, 1].
double MoonLitFraction(const Beobachtung& b);

// The moon-ring marker for an age, lit as the state's sun and moon stand.
//   age  days
std::string MoonRingMarkerText(const Beobachtung& b, double age, std::string_view decimalSeparator);

// A day-arc dot: "13 h: Sonnenhöhe +38,8°", and for a dot on the day after
// the curve's date "1 h (+1 Tag): Sonnenhöhe -34,5°".
//   hour      hour of its day, 0 to 23
//   nextDay   the dot stands on the day after the curve's date
//   altitude  degrees, the altitude the dot was painted at, rounded to one
//             decimal
std::string DayArcHourText(int hour, bool nextDay, double altitude,
                           std::string_view decimalSeparator);

// The city and the date of a day-arc curve: "Leipzig, 20.3.2021". The curve
// starts at 0 h of MJD cut toward zero, which for a moment before MJD 0 with
// a time of day after 0 h is the day after the captured date (for 1500-02-28
// 12h the Julian leap day 29.2.1500, for 1582-10-04 12h 15.10.1582).
std::string DayArcSource(const Beobachtung& b);

// The words for the dots of a day-arc curve, hour by hour, and its city and
// date.
struct DayArcTexts {
  std::array<std::string, kDayArcHours> hours;  // "13 h: Sonnenhöhe +38,8°"
  std::string source;                           // "Leipzig, 20.3.2021"
};

// The day arc's markers for the altitudes it is plotted with.
//   altitudes  the altitudes ComputeDayArc gave for the state
DayArcTexts DayArcMarkerTexts(const Beobachtung& b, const DayArcAltitudes& altitudes,
                              std::string_view decimalSeparator);

}  // namespace observation
