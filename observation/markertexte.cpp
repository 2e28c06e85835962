/*
 * Words the chart markers from the observation state and from values the caller passes in. The
 * calculation's source is written from the captured date and time fields as they stand; MJD serves
 * only to decide whether a day-arc curve begins on the captured date or the day after. The
 * file-local helpers settle rounding, sign, separator and padding, so the marker functions mostly
 * join their results with fixed words.
 */
#include "observation/markertexte.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "ephemeris/constants.h"

namespace observation {

namespace {

using ephemeris::constants::kHoursPerDay;
using ephemeris::constants::kMinutesPerHour;
using ephemeris::constants::kSynodicMonth;

// Ordered by age from new moon in steps of an eighth of the synodic month; PhasenName picks by
// position.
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
  // -0.04 prints as "-0.0" and loses its sign here. The comparison expects a point, so it comes
  // before the separator is put in.
  if (text == "+0.0" || text == "-0.0") {
    text = "0.0";
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, dezimaltrenner);
  }
  return text;
}

std::string ZweiStellen(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string DatumText(int tag, int monat, int jahr) {
  return std::to_string(tag) + "." + std::to_string(monat) + "." + std::to_string(jahr);
}

}  // namespace

std::string HimmelskoerperText(std::string_view name, double ra, double dec,
                               std::string_view dezimaltrenner) {
  const int stunden = static_cast<int>(ra);
  // Cut, not rounded: ra 2.86 leaves 51.6 and shows 51 min, and the minutes cannot reach 60.
  const int minuten = static_cast<int>((ra - std::trunc(ra)) * kMinutesPerHour);
  return std::string(name) + ": Rektaszension " + std::to_string(stunden) + " h " +
         ZweiStellen(minuten) + " min, Deklination " +
         EineNachkommastelle(dec, dezimaltrenner, true) + "°";
}

std::string BerechnungsHerkunft(const Beobachtung& b) {
  // The hour stays unpadded while minutes and seconds get two digits: 9:05:07.
  std::string text = DatumText(b.Tag, b.Monat, b.Jahr) + " " + std::to_string(b.Stunde) + ":" +
                     ZweiStellen(b.Minute) + ":" + ZweiStellen(b.Sekunde);
  if (!b.OrtName.empty()) {
    text += ", " + b.OrtName;
  }
  return text;
}

std::string_view PhasenName(double age) {
  // 20.4 days give 20.4 / 29.53 * 8 = 5.53, rounded to 6, "letztes Viertel".
  const long index = std::lround(age / kSynodicMonth * static_cast<double>(kPhasen.size()));
  const long n = static_cast<long>(kPhasen.size());
  // Index 8 wraps to 0, so the end of the month is "Neumond" again. Adding n brings the negative
  // remainder of a negative age back into 0 to 7.
  return kPhasen[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::string MondalterText(double age, double beleuchtung, std::string_view dezimaltrenner) {
  // The name comes from the full age, before it is rounded for display.
  return "Mondalter " + EineNachkommastelle(age, dezimaltrenner, false) +
         " Tage: " + std::string(PhasenName(age)) + ", " +
         std::to_string(std::lround(beleuchtung * kProzent)) + " % beleuchtet";
}

std::string TagbogenText(int stunde, double hoehe, std::string_view dezimaltrenner) {
  // Integer division: hours 0 to 23 give 0 and 24 to 26 give 1, so hour 25 reads "1 h (+1 Tag)".
  const int tage = static_cast<int>(stunde / static_cast<int>(kHoursPerDay));
  std::string text = std::to_string(stunde % static_cast<int>(kHoursPerDay)) + " h";
  if (tage > 0) {
    text += " (+1 Tag)";
  }
  return text + ": Sonnenhöhe " + EineNachkommastelle(hoehe, dezimaltrenner, true) + "°";
}

std::string TagbogenHerkunft(const Beobachtung& b) {
  namespace chrono = std::chrono;
  std::string datum = DatumText(b.Tag, b.Monat, b.Jahr);
  // True only for a negative MJD with a fraction: -0.5 is cut to 0, which lies after the captured
  // moment. From MJD 0 on the cut goes backward, and the captured date stands.
  if (std::trunc(b.MJD) > b.MJD) {
    // 0 h of the curve is the next day's midnight.
    const chrono::year_month_day erfasst{chrono::year{b.Jahr}, chrono::month{b.Monat},
                                         chrono::day{b.Tag}};
    // A date that chrono does not accept is not advanced; the captured date is then used as it is.
    if (erfasst.ok()) {
      // Counting in sys_days carries over month and year ends, so 31.12. is followed by 1.1. of
      // the next year.
      const chrono::year_month_day naechster{chrono::sys_days{erfasst} + chrono::days{1}};
      datum = DatumText(static_cast<int>(static_cast<unsigned>(naechster.day())),
                        static_cast<int>(static_cast<unsigned>(naechster.month())),
                        static_cast<int>(naechster.year()));
    }
  }
  return b.OrtName.empty() ? datum : b.OrtName + ", " + datum;
}

}  // namespace observation
