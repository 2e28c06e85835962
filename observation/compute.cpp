/*
 * Runs a whole calculation on one Beobachtung and gathers the texts of its stages into a ReadOuts.
 * The stages pass values through the state, not through arguments: MJD and JD come first, the
 * city's coordinates and MJD lead to LST, JD leads to T, and T, LST and Breite lead to the
 * altitudes. A stage called alone therefore works on whatever the earlier ones left in the state.
 */
#include "observation/compute.h"

#include <cmath>
#include <cstdint>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/hours.h"
#include "observation/cities.h"
#include "observation/clock_text.h"
#include "observation/number_format.h"
#include "observation/summary.h"

namespace observation {

namespace {

using namespace ephemeris::constants;

// Fixed corrections of the sidereal time, hours: the program's calibration
// for central Germany, and the hour between Central European time and UT.
constexpr double kSiderealCorrectionHours = 0.35;
constexpr double kTimeZoneHours = 1.0;

// Read-out precision of the Julian Date and of the altitudes.
constexpr int kJdDigits = 12;
constexpr int kJdExponentDigits = 4;
constexpr int kAltitudeDigits = 2;
constexpr int kAltitudeExponentDigits = 2;

// An altitude read-out: its caption, the altitude in degrees with two
// significant digits, and "°".
std::string AltitudeText(std::string_view caption, double altitude,
                         std::string_view decimalSeparator) {
  return std::string(caption) +
         FormatGeneral(altitude, kAltitudeDigits, kAltitudeExponentDigits, decimalSeparator) + "°";
}

// Whole part toward zero, as a plain decimal.
std::string WholeText(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace

ReadOuts Compute(Beobachtung& b, const Choices& choices) {
  ReadOuts readOuts;
  readOuts.jd = ComputeJulianDate(b, choices.decimalSeparator);
  // Has to precede the sidereal time, which reads Laenge, and the altitudes, which read Breite. A
  // name not in the table changes OrtName but keeps the earlier coordinates.
  OrtsKoordinaten(choices.city, b.OrtName, b.Laenge, b.Breite);
  SiderealTimeTexts sidereal = ComputeSiderealTime(b, choices.winterTime);
  readOuts.lst = std::move(sidereal.lst);
  readOuts.matrixLabel = std::move(sidereal.matrixLabel);
  ComputeCenturies(b);
  AltitudeTexts altitudes = ComputeAltitudes(b, choices.decimalSeparator);
  readOuts.sunAltitude = std::move(altitudes.sun);
  readOuts.moonAltitude = std::move(altitudes.moon);
  ComputeMoonAge(b);
  // Formed last, on the state that all the stages above have filled.
  SummaryTexts texts = MakeSummaryTexts(b);
  readOuts.date = std::move(texts.date);
  readOuts.time = std::move(texts.time);
  readOuts.moonAge = std::move(texts.moonAge);
  return readOuts;
}

std::string ComputeJulianDate(Beobachtung& b, std::string_view decimalSeparator) {
  // 21:02:52 gives 21 + 2/60 + 52/3600 = 21.0478 hours.
  const double hour = b.Stunde + b.Minute / kMinutesPerHour + b.Sekunde / kSecondsPerHour;
  b.MJD = ephemeris::ModJulDatum(b.Tag, b.Monat, b.Jahr, hour);
  b.JD = b.MJD + kJdOfMjdZero;
  return FormatGeneral(b.JD, kJdDigits, kJdExponentDigits, decimalSeparator);
}

SiderealTimeTexts ComputeSiderealTime(Beobachtung& b, bool winterTime) {
  b.LST = ephemeris::LokSternzeit(b.MJD, b.Laenge);
  b.LST = b.LST - kSiderealCorrectionHours;
  b.LST = b.LST + kTimeZoneHours;
  // Leaves a net shift of -0.35 h, against +0.65 h in winter time.
  if (!winterTime) {
    b.LST = b.LST - kTimeZoneHours;
  }
  // The shift can leave the day at either end: a raw 0.1 h in summer time becomes -0.25 h and
  // wraps to 23.75 h. The texts below rely on the wrapped value.
  b.LST = ephemeris::WrapHours(b.LST);
  return SiderealTimeTextsOf(b.LST);
}

// Works from its argument alone, so a time can be turned into text without a state. Hours and
// minutes are both cut toward zero: 11.79 h leaves 47.4 minutes and reads 11:47.
SiderealTimeTexts SiderealTimeTextsOf(double lst) {
  const double minutes = (lst - std::trunc(lst)) * kMinutesPerHour;
  const std::string clock = WholeText(lst) + ":" + TwoDigits(static_cast<int>(minutes));
  return SiderealTimeTexts{"LST: " + clock, "Sternzeit : " + clock};
}

void ComputeCenturies(Beobachtung& b) { b.T = (b.JD - kJdJ2000) / kDaysPerCentury; }

AltitudeTexts ComputeAltitudes(Beobachtung& b, std::string_view decimalSeparator) {
  AltitudeTexts texts;
  ephemeris::SonnePosition(b.T, b.RaSonne, b.DecSonne);
  ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, b.LetzteHoehe);
  texts.sun = AltitudeText("Sonnenhöhe: ", b.LetzteHoehe, decimalSeparator);
  ephemeris::MondPosition(b.T, b.RaMond, b.DecMond);
  // Reuses LetzteHoehe, so the sun's text above must be complete before this call.
  ephemeris::Hoehenwinkel(b.RaMond, b.DecMond, b.Breite, b.LST, b.LetzteHoehe);
  texts.moon = AltitudeText("Mondhöhe: ", b.LetzteHoehe, decimalSeparator);
  return texts;
}

void ComputeMoonAge(Beobachtung& b) { ephemeris::MondAlter(b.JD, b.Mondalter); }

}  // namespace observation
