#include "observation/marker_texts.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"

namespace observation {

namespace {

using ephemeris::constants::kHoursPerDay;
using ephemeris::constants::kMinutesPerHour;
using ephemeris::constants::kSecondsPerHour;
using ephemeris::constants::kSynodicMonth;

// The clock's units as whole numbers, for a time of day counted in seconds.
constexpr long kMinutenProStunde = static_cast<long>(kMinutesPerHour);
constexpr long kSekundenProMinute = static_cast<long>(kSecondsPerHour / kMinutesPerHour);
constexpr long kSekundenProTag = static_cast<long>(kHoursPerDay * kSecondsPerHour);

constexpr std::array<std::string_view, 8> kPhasen{
    "Neumond",  "zunehmende Sichel", "erstes Viertel",  "zunehmender Mond",
    "Vollmond", "abnehmender Mond",  "letztes Viertel", "abnehmende Sichel"};

constexpr double kProzent = 100.0;

// A value rounded to one decimal with the given separator: "16,4"; signed
// adds "+" before a positive value. A value that rounds to zero has no sign.
std::string EineNachkommastelle(double value, std::string_view dezimaltrenner, bool signed_) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, signed_ ? "%+.1f" : "%.1f", value);
  std::string text(buffer);
  if (text == "+0.0" || text == "-0.0") {
    text = "0.0";
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, dezimaltrenner);
  }
  return text;
}

std::string ZweiStellen(int value) {
  std::string text = std::to_string(value);
  if (value < 10) text.insert(text.begin(), '0');
  return text;
}

std::string DatumText(const ephemeris::CalendarDate& date) {
  return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
         std::to_string(date.year);
}

bool GleicherTag(const ephemeris::CalendarDate& a, const ephemeris::CalendarDate& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// 0 h of the day-arc curve: the state's MJD cut toward zero.
double KurvenBeginn(const Beobachtung& b) { return std::trunc(b.MJD); }

}  // namespace

std::string HimmelskoerperText(std::string_view name, double ra, double dec,
                               std::string_view dezimaltrenner) {
  const int stunden = static_cast<int>(ra);
  const int minuten = static_cast<int>((ra - std::trunc(ra)) * kMinutesPerHour);
  return std::string(name) + ": Rektaszension " + std::to_string(stunden) + " h " +
         ZweiStellen(minuten) + " min, Deklination " +
         EineNachkommastelle(dec, dezimaltrenner, true) + "°";
}

std::string BerechnungsHerkunft(const Beobachtung& b) {
  // The time of day read back from the MJD lies within a few microseconds of
  // the captured whole second, on either side: it is rounded, not cut.
  ephemeris::CalendarDate date = ephemeris::CalendarDateOf(b.MJD);
  long sekunden = std::lround(date.hour * kSecondsPerHour);
  if (sekunden >= kSekundenProTag) {
    date = ephemeris::CalendarDateOf(std::floor(b.MJD) + 1.0);
    sekunden -= kSekundenProTag;
  }
  const long minuten = sekunden / kSekundenProMinute;
  std::string text = DatumText(date) + " " + std::to_string(minuten / kMinutenProStunde) + ":" +
                     ZweiStellen(static_cast<int>(minuten % kMinutenProStunde)) + ":" +
                     ZweiStellen(static_cast<int>(sekunden % kSekundenProMinute));
  if (!b.OrtName.empty()) {
    text += ", " + b.OrtName;
  }
  return text;
}

HimmelsscheibenTexte HimmelsscheibenMarker(const Beobachtung& b, double ras, double ram,
                                           std::string_view dezimaltrenner) {
  return {HimmelskoerperText("Sonne", ras, b.DecSonne, dezimaltrenner),
          HimmelskoerperText("Mond", ram, b.DecMond, dezimaltrenner), BerechnungsHerkunft(b)};
}

std::string_view PhasenName(double age) {
  const long index = std::lround(age / kSynodicMonth * static_cast<double>(kPhasen.size()));
  const long n = static_cast<long>(kPhasen.size());
  return kPhasen[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::string MondalterText(double age, double beleuchtung, std::string_view dezimaltrenner) {
  return "Mondalter " + EineNachkommastelle(age, dezimaltrenner, false) +
         " Tage: " + std::string(PhasenName(age)) + ", " +
         std::to_string(std::lround(beleuchtung * kProzent)) + " % beleuchtet";
}

double MoonLitFraction(const Beobachtung& b) {
  return ephemeris::MoonLitFraction(b.RaSonne, b.DecSonne, b.RaMond, b.DecMond);
}

std::string MondringMarker(const Beobachtung& b, double age, std::string_view dezimaltrenner) {
  return MondalterText(age, MoonLitFraction(b), dezimaltrenner);
}

std::string TagbogenText(int stunde, bool folgetag, double hoehe, std::string_view dezimaltrenner) {
  std::string text = std::to_string(stunde) + " h";
  if (folgetag) {
    text += " (+1 Tag)";
  }
  return text + ": Sonnenhöhe " + EineNachkommastelle(hoehe, dezimaltrenner, true) + "°";
}

std::string TagbogenHerkunft(const Beobachtung& b) {
  const std::string date = DatumText(ephemeris::CalendarDateOf(KurvenBeginn(b)));
  return b.OrtName.empty() ? date : b.OrtName + ", " + date;
}

TagbogenTexte TagbogenMarker(const Beobachtung& b, const Tagbogen& hoehen,
                             std::string_view dezimaltrenner) {
  constexpr int kStundenProTag = static_cast<int>(kHoursPerDay);
  const double beginn = KurvenBeginn(b);
  const ephemeris::CalendarDate kurvenDatum = ephemeris::CalendarDateOf(beginn);
  TagbogenTexte texte;
  for (int k = 0; k < kTagbogenStunden; ++k) {
    // The date of hour k: the curve's date, or a day after it.
    const int tage = k / kStundenProTag;
    const ephemeris::CalendarDate date = ephemeris::CalendarDateOf(beginn + tage);
    texte.stunden[static_cast<std::size_t>(k)] =
        TagbogenText(k % kStundenProTag, !GleicherTag(date, kurvenDatum),
                     hoehen[static_cast<std::size_t>(k)], dezimaltrenner);
  }
  texte.herkunft = TagbogenHerkunft(b);
  return texte;
}

}  // namespace observation
