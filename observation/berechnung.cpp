/*
 * Carries out one calculation in stages that hand their results on through the shared Beobachtung.
 * The time base writes MJD and JD; the sidereal time takes MJD and Laenge and leaves LST; the
 * centuries turn JD into T; the altitudes need T, LST and Breite. The moon's age depends on JD, so
 * it can run at any point after the time base.
 */
#include "observation/berechnung.h"

#include <cmath>
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "observation/numberformat.h"

namespace observation {

namespace {

constexpr double kJdOfMjdZero = 2400000.5;  // JD = MJD + 2400000.5
constexpr double kJdJ2000 = 2451545.0;      // J2000.0
constexpr double kDaysPerCentury = 36525.0;

// Fixed corrections of the sidereal time, hours: the program's calibration
// for central Germany, and the hour between Central European time and UT.
constexpr double kSternzeitKorrektur = 0.35;
constexpr double kZeitzonenStunde = 1.0;
constexpr double kHoursPerDay = 24.0;

// Read-out precision of the Julian Date and of the altitudes.
constexpr int kJdDigits = 12;
constexpr int kJdExponentDigits = 4;
constexpr int kHoeheDigits = 2;
constexpr int kHoeheExponentDigits = 2;

// Whole part toward zero, as a plain decimal.
std::string WholeText(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace

std::string BerechneZeitbasis(Beobachtung& b, std::string_view dezimaltrenner) {
  // 21:02:52 becomes 21 + 2/60 + 52/3600 = 21.0478; the double divisors keep the fractions.
  const double stunde = b.Stunde + b.Minute / 60.0 + b.Sekunde / 3600.0;
  b.MJD = ephemeris::ModJulDatum(b.Tag, b.Monat, b.Jahr, stunde);
  b.JD = b.MJD + kJdOfMjdZero;
  return formatGeneral(b.JD, kJdDigits, kJdExponentDigits, dezimaltrenner);
}

SternzeitTexte BerechneSternzeit(Beobachtung& b, bool mez) {
  b.LST = ephemeris::LokSternzeit(b.MJD, b.Laenge);
  b.LST = b.LST - kSternzeitKorrektur;
  b.LST = b.LST + kZeitzonenStunde;
  // The net shift is +0.65 h with mez and -0.35 h without it.
  if (!mez) {
    b.LST = b.LST - kZeitzonenStunde;
  }
  if (b.LST < 0.0) {
    b.LST = b.LST + kHoursPerDay;
  }
  // Tested after the lift by 24 h, so a tiny negative time that rounds to exactly 24.0 there ends
  // as 0.
  if (b.LST >= kHoursPerDay) {
    b.LST = b.LST - kHoursPerDay;
  }

  // Minutes are cut, not rounded: 11.79 h leaves 47.4 and gives 11:47, and 59.9 stays 59 instead
  // of turning into 60.
  const double minuten = (b.LST - std::trunc(b.LST)) * 60.0;
  std::string minutenText = WholeText(minuten);
  if (minuten < 10.0) {
    minutenText.insert(0, "0");
  }
  const std::string uhrzeit = WholeText(b.LST) + ":" + minutenText;
  return SternzeitTexte{"LST: " + uhrzeit, "Sternzeit : " + uhrzeit};
}

void BerechneJahrhunderte(Beobachtung& b) { b.T = (b.JD - kJdJ2000) / kDaysPerCentury; }

HoehenTexte BerechneHoehen(Beobachtung& b, std::string_view dezimaltrenner) {
  HoehenTexte texte;
  ephemeris::SonnePosition(b.T, b.RaSonne, b.DecSonne);
  ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, b.LetzteHoehe);
  texte.sonne = "Sonnenhöhe: " +
                formatGeneral(b.LetzteHoehe, kHoeheDigits, kHoeheExponentDigits, dezimaltrenner) +
                "°";
  ephemeris::MondPosition(b.T, b.RaMond, b.DecMond);
  // Overwrites the sun's altitude in LetzteHoehe, so the sun's text has to be formed before this
  // call.
  ephemeris::Hoehenwinkel(b.RaMond, b.DecMond, b.Breite, b.LST, b.LetzteHoehe);
  texte.mond = "Mondhöhe: " +
               formatGeneral(b.LetzteHoehe, kHoeheDigits, kHoeheExponentDigits, dezimaltrenner) +
               "°";
  return texte;
}

void BerechneMondalter(Beobachtung& b) { ephemeris::MondAlter(b.JD, b.Mondalter); }

}  // namespace observation
