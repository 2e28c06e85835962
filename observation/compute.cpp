#include "observation/compute.h"

#include <cmath>
#include <cstdint>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/hours.h"
#include "observation/cities.h"
#include "observation/number_format.h"
#include "observation/summary.h"

namespace observation {

namespace {

using namespace ephemeris::constants;

// Fixed corrections of the sidereal time, hours: the program's calibration
// for central Germany, and the hour between Central European time and UT.
constexpr double kSternzeitKorrektur = 0.35;
constexpr double kZeitzonenStunde = 1.0;

// Read-out precision of the Julian Date and of the altitudes.
constexpr int kJdDigits = 12;
constexpr int kJdExponentDigits = 4;
constexpr int kHoeheDigits = 2;
constexpr int kHoeheExponentDigits = 2;

// Whole part toward zero, as a plain decimal.
std::string WholeText(double value) { return std::to_string(static_cast<std::int64_t>(value)); }

}  // namespace

Ablesungen Berechne(Beobachtung& b, const Auswahl& auswahl) {
  Ablesungen a;
  a.jd = BerechneZeitbasis(b, auswahl.dezimaltrenner);
  OrtsKoordinaten(auswahl.ort, b.OrtName, b.Laenge, b.Breite);
  SternzeitTexte sternzeit = BerechneSternzeit(b, auswahl.mez);
  a.lst = std::move(sternzeit.lst);
  a.sternzeit = std::move(sternzeit.sternzeit);
  BerechneJahrhunderte(b);
  HoehenTexte hoehen = BerechneHoehen(b, auswahl.dezimaltrenner);
  a.sonnenhoehe = std::move(hoehen.sonne);
  a.mondhoehe = std::move(hoehen.mond);
  BerechneMondalter(b);
  Berechnungsdaten daten = ErstelleBerechnungsdaten(b);
  a.date = std::move(daten.date);
  a.zeit = std::move(daten.zeit);
  a.mondalter = std::move(daten.mondalter);
  return a;
}

std::string BerechneZeitbasis(Beobachtung& b, std::string_view dezimaltrenner) {
  const double stunde = b.Stunde + b.Minute / kMinutesPerHour + b.Sekunde / kSecondsPerHour;
  b.MJD = ephemeris::ModJulDatum(b.Tag, b.Monat, b.Jahr, stunde);
  b.JD = b.MJD + kJdOfMjdZero;
  return FormatGeneral(b.JD, kJdDigits, kJdExponentDigits, dezimaltrenner);
}

SternzeitTexte BerechneSternzeit(Beobachtung& b, bool mez) {
  b.LST = ephemeris::LokSternzeit(b.MJD, b.Laenge);
  b.LST = b.LST - kSternzeitKorrektur;
  b.LST = b.LST + kZeitzonenStunde;
  if (!mez) {
    b.LST = b.LST - kZeitzonenStunde;
  }
  b.LST = ephemeris::WrapHours(b.LST);
  return SternzeitText(b.LST);
}

SternzeitTexte SternzeitText(double lst) {
  const double minuten = (lst - std::trunc(lst)) * kMinutesPerHour;
  std::string minutenText = WholeText(minuten);
  if (minuten < 10.0) {
    minutenText.insert(minutenText.begin(), '0');
  }
  const std::string uhrzeit = WholeText(lst) + ":" + minutenText;
  return SternzeitTexte{"LST: " + uhrzeit, "Sternzeit : " + uhrzeit};
}

void BerechneJahrhunderte(Beobachtung& b) { b.T = (b.JD - kJdJ2000) / kDaysPerCentury; }

HoehenTexte BerechneHoehen(Beobachtung& b, std::string_view dezimaltrenner) {
  HoehenTexte texte;
  ephemeris::SonnePosition(b.T, b.RaSonne, b.DecSonne);
  ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, b.LetzteHoehe);
  texte.sonne = "Sonnenhöhe: " +
                FormatGeneral(b.LetzteHoehe, kHoeheDigits, kHoeheExponentDigits, dezimaltrenner) +
                "°";
  ephemeris::MondPosition(b.T, b.RaMond, b.DecMond);
  ephemeris::Hoehenwinkel(b.RaMond, b.DecMond, b.Breite, b.LST, b.LetzteHoehe);
  texte.mond = "Mondhöhe: " +
               FormatGeneral(b.LetzteHoehe, kHoeheDigits, kHoeheExponentDigits, dezimaltrenner) +
               "°";
  return texte;
}

void BerechneMondalter(Beobachtung& b) { ephemeris::MondAlter(b.JD, b.Mondalter); }

}  // namespace observation
