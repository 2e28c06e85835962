/*
 * Puts a finished calculation into words for the chart markers, reading the state without changing
 * it. Positions, declinations and the lit fraction come from the values the compute stages stored,
 * while dates and times are worked back from MJD through CalendarDateOf. Small formatters for one
 * decimal, two digits and dates feed the marker functions, and those in turn feed the functions
 * that build the text sets for the sky dial and the day arc.
 */
#include "observation/marker_texts.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "observation/clock_text.h"

namespace observation {

namespace {

using ephemeris::constants::kHoursPerDay;
using ephemeris::constants::kMinutesPerHour;
using ephemeris::constants::kSecondsPerHour;
using ephemeris::constants::kSynodicMonth;

// The clock's units as whole numbers, for a time of day counted in seconds.
constexpr long kWholeMinutesPerHour = static_cast<long>(kMinutesPerHour);
// Derived as 3600 / 60 = 60 seconds.
constexpr long kWholeSecondsPerMinute = static_cast<long>(kSecondsPerHour / kMinutesPerHour);
constexpr long kWholeSecondsPerDay = static_cast<long>(kHoursPerDay * kSecondsPerHour);

// Ordered by age from new moon, one entry per eighth of the synodic month; PhaseName uses the
// position as its index.
constexpr std::array<std::string_view, 8> kPhaseNames{
    "Neumond",  "zunehmende Sichel", "erstes Viertel",  "zunehmender Mond",
    "Vollmond", "abnehmender Mond",  "letztes Viertel", "abnehmende Sichel"};

constexpr double kPercent = 100.0;

// A value rounded to one decimal with the given separator: "16,4"; withSign
// adds "+" before a positive value. A value that rounds to zero has no sign.
std::string OneDecimal(double value, std::string_view decimalSeparator, bool withSign) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, withSign ? "%+.1f" : "%.1f", value);
  std::string text(buffer);
  // A value such as -0.04 prints as "-0.0". The test must come before the separator is replaced,
  // because it compares with a point.
  if (text == "+0.0" || text == "-0.0") {
    text = "0.0";
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

// Leaves the hour out, so two moments of one day count as equal.
bool SameDate(const ephemeris::CalendarDate& a, const ephemeris::CalendarDate& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// 0 h of the day-arc curve: the state's MJD cut toward zero.
double ArcStartMjd(const Beobachtung& b) { return std::trunc(b.MJD); }

}  // namespace

std::string BodyPositionText(std::string_view name, double ra, double dec,
                             std::string_view decimalSeparator) {
  const int hours = static_cast<int>(ra);
  // For ra 2.86 the fraction 0.86 gives 51.6, cut to 51 min. Cutting keeps the minutes below 60,
  // so no carry into the hours is needed.
  const int minutes = static_cast<int>((ra - std::trunc(ra)) * kMinutesPerHour);
  return std::string(name) + ": Rektaszension " + std::to_string(hours) + " h " +
         TwoDigits(minutes) + " min, Deklination " + OneDecimal(dec, decimalSeparator, true) + "°";
}

std::string CalculationSource(const Beobachtung& b) {
  // The time of day read back from the MJD lies within a few microseconds of
  // the captured whole second, on either side: it is rounded, not cut.
  ephemeris::CalendarDate date = ephemeris::CalendarDateOf(b.MJD);
  long seconds = std::lround(date.hour * kSecondsPerHour);
  // Rounding can lift a time just before midnight to 86400 s, which would read 24:00:00. It
  // becomes 0 s of the next day instead.
  if (seconds >= kWholeSecondsPerDay) {
    // floor, unlike a cut toward zero, also finds the next midnight before MJD 0: -0.000001 gives
    // -1 + 1 = 0.
    date = ephemeris::CalendarDateOf(std::floor(b.MJD) + 1.0);
    seconds -= kWholeSecondsPerDay;
  }
  // 75772 s are 1262 whole minutes and 52 s; 1262 minutes are 21 h and 2 min, so the text reads
  // 21:02:52.
  const long minutes = seconds / kWholeSecondsPerMinute;
  std::string text = DateText(date.day, date.month, date.year) + " " +
                     std::to_string(minutes / kWholeMinutesPerHour) + ":" +
                     TwoDigits(static_cast<int>(minutes % kWholeMinutesPerHour)) + ":" +
                     TwoDigits(static_cast<int>(seconds % kWholeSecondsPerMinute));
  if (!b.OrtName.empty()) {
    text += ", " + b.OrtName;
  }
  return text;
}

SkyDialTexts SkyDialMarkerTexts(const Beobachtung& b, double ras, double ram,
                                std::string_view decimalSeparator) {
  return {BodyPositionText("Sonne", ras, b.DecSonne, decimalSeparator),
          BodyPositionText("Mond", ram, b.DecMond, decimalSeparator), CalculationSource(b)};
}

std::string_view PhaseName(double age) {
  // An age of 20.4 days gives 20.4 / 29.53 * 8 = 5.53, rounded to 6, "letztes Viertel". Each
  // picture thus covers half an eighth on either side of its own age.
  const long index = std::lround(age / kSynodicMonth * static_cast<double>(kPhaseNames.size()));
  const long n = static_cast<long>(kPhaseNames.size());
  // Index 8, reached near the end of the month, wraps to 0, "Neumond". % keeps the sign of a
  // negative index, so n is added before the second %: -1 becomes 7. n is signed for the same
  // reason.
  return kPhaseNames[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::string MoonAgeText(double age, double litFraction, std::string_view decimalSeparator) {
  // The phase is chosen from the unrounded age, not from the decimal shown beside it.
  return "Mondalter " + OneDecimal(age, decimalSeparator, false) +
         " Tage: " + std::string(PhaseName(age)) + ", " +
         std::to_string(std::lround(litFraction * kPercent)) + " % beleuchtet";
}

double MoonLitFraction(const Beobachtung& b) {
  return ephemeris::MoonLitFraction(b.RaSonne, b.DecSonne, b.RaMond, b.DecMond);
}

std::string MoonRingMarkerText(const Beobachtung& b, double age,
                               std::string_view decimalSeparator) {
  // Only the age is the caller's; the lit fraction follows the positions in the state, so both
  // should belong to the same calculation.
  return MoonAgeText(age, MoonLitFraction(b), decimalSeparator);
}

std::string DayArcHourText(int hour, bool nextDay, double altitude,
                           std::string_view decimalSeparator) {
  std::string text = std::to_string(hour) + " h";
  // The hour is already reduced to its own day, so the flag is what tells 1 h from the 1 h a day
  // later.
  if (nextDay) {
    text += " (+1 Tag)";
  }
  return text + ": Sonnenhöhe " + OneDecimal(altitude, decimalSeparator, true) + "°";
}

std::string DayArcSource(const Beobachtung& b) {
  // Starts from the same cut MJD as DayArcMarkerTexts, so the date named here is the one its hours
  // are counted from.
  const ephemeris::CalendarDate start = ephemeris::CalendarDateOf(ArcStartMjd(b));
  const std::string date = DateText(start.day, start.month, start.year);
  return b.OrtName.empty() ? date : b.OrtName + ", " + date;
}

DayArcTexts DayArcMarkerTexts(const Beobachtung& b, const DayArcAltitudes& altitudes,
                              std::string_view decimalSeparator) {
  constexpr int kWholeHoursPerDay = static_cast<int>(kHoursPerDay);
  const double start = ArcStartMjd(b);
  const ephemeris::CalendarDate arcDate = ephemeris::CalendarDateOf(start);
  DayArcTexts texts;
  for (int k = 0; k < kDayArcHours; ++k) {
    // The date of hour k: the curve's date, or a day after it.
    const int days = k / kWholeHoursPerDay;
    // Whole days are added to a whole MJD, so the date does not depend on a running sum of hours.
    // For k = 25 the day is start + 1 and the hour 1, which gives "1 h (+1 Tag)".
    const ephemeris::CalendarDate date = ephemeris::CalendarDateOf(start + days);
    texts.hours[static_cast<std::size_t>(k)] =
        DayArcHourText(k % kWholeHoursPerDay, !SameDate(date, arcDate),
                       altitudes[static_cast<std::size_t>(k)], decimalSeparator);
  }
  texts.source = DayArcSource(b);
  return texts;
}

}  // namespace observation
