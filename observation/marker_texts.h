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
std::string HimmelskoerperText(std::string_view name, double ra, double dec,
                               std::string_view dezimaltrenner);

// Date, time and city of the calculated moment, the state's MJD:
// "5.5.2018 21:02:52, Leipzig" (date without leading zeros, the time to the
// nearest second with two-digit minutes and seconds; no city part while the
// city is empty).
std::string BerechnungsHerkunft(const Beobachtung& b);

// The words for the sun's and the moon's dot of one calculation, and the
// calculation they come from.
struct HimmelsscheibenTexte {
  std::string sonne;     // "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°"
  std::string mond;      // "Mond: Rektaszension 19 h 30 min, Deklination -20,2°"
  std::string herkunft;  // "5.5.2018 21:02:52, Leipzig"
};

// The sky dial's markers for the right ascensions they are painted at, with
// the declinations of the state.
//   ras, ram  right ascension of sun and moon, hours
HimmelsscheibenTexte HimmelsscheibenMarker(const Beobachtung& b, double ras, double ram,
                                           std::string_view dezimaltrenner);

// Name of the phase whose picture on the moon-phase ring is nearest to an
// age: one of eight, index round(age / synodic month * 8) mod 8, from
// "Neumond" through "Vollmond" to "abnehmende Sichel".
//   age  days
std::string_view PhasenName(double age);

// The moon-age marker: "Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet".
//   age          days, rounded to one decimal
//   beleuchtung  lit fraction of the disc, [0, 1], shown in whole percent
std::string MondalterText(double age, double beleuchtung, std::string_view dezimaltrenner);

// The lit fraction of the moon's disc for the state's sun and moon
// positions, [0, 1].
double MoonLitFraction(const Beobachtung& b);

// The moon-ring marker for an age, lit as the state's sun and moon stand.
//   age  days
std::string MondringMarker(const Beobachtung& b, double age, std::string_view dezimaltrenner);

// A day-arc dot: "13 h: Sonnenhöhe +38,8°", and for a dot on the day after
// the curve's date "1 h (+1 Tag): Sonnenhöhe -34,5°".
//   stunde      hour of its day, 0 to 23
//   folgetag    the dot stands on the day after the curve's date
//   hoehe       degrees, the altitude the dot was painted at, rounded to one decimal
std::string TagbogenText(int stunde, bool folgetag, double hoehe, std::string_view dezimaltrenner);

// The city and the date of a day-arc curve: "Leipzig, 20.3.2021". The curve
// starts at 0 h of MJD cut toward zero, which for a moment before MJD 0 with
// a time of day after 0 h is the day after the captured date (for 1500-02-28
// 12h the Julian leap day 29.2.1500, for 1582-10-04 12h 15.10.1582).
std::string TagbogenHerkunft(const Beobachtung& b);

// The words for the dots of a day-arc curve, hour by hour, and its city and
// date.
struct TagbogenTexte {
  std::array<std::string, kTagbogenStunden> stunden;  // "13 h: Sonnenhöhe +38,8°"
  std::string herkunft;                               // "Leipzig, 20.3.2021"
};

// The day arc's markers for the altitudes it is plotted with.
//   hoehen  the altitudes BerechneTagbogen gave for the state
TagbogenTexte TagbogenMarker(const Beobachtung& b, const Tagbogen& hoehen,
                             std::string_view dezimaltrenner);

}  // namespace observation
