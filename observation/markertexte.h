// The words for the markers on the charts, for tooltips and screen readers:
// what a dot on the sky dial, the moon-age marker and a day-arc dot stand
// for. UTF-8; numbers with the locale's decimal separator.
#pragma once

#include <string>
#include <string_view>

#include "observation/beobachtung.h"

namespace observation {

// A body on the sky dial.
//   name  "Sonne" or "Mond";  ra  hours, [0, 24);  dec  degrees
//   return "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°": whole hours,
//          minutes cut toward zero with two digits, the declination rounded
//          to one decimal with its sign
std::string HimmelskoerperText(std::string_view name, double ra, double dec,
                               std::string_view dezimaltrenner);

// Date, time and city of the captured moment: "5.5.2018 21:02:52, Leipzig"
// (date without leading zeros, minutes and seconds with two digits; no
// city part while the city is empty).
std::string BerechnungsHerkunft(const Beobachtung& b);

// Name of the phase whose picture on the moon-phase ring is nearest to an
// age: one of eight, index round(age / synodic month * 8) mod 8, from
// "Neumond" through "Vollmond" to "abnehmende Sichel".
//   age  days
std::string_view PhasenName(double age);

// The moon-age marker: "Mondalter 20,4 Tage: abnehmender Mond, 70 % beleuchtet".
//   age          days, rounded to one decimal
//   beleuchtung  lit fraction of the disc, [0, 1], shown in whole percent
std::string MondalterText(double age, double beleuchtung, std::string_view dezimaltrenner);

// A day-arc dot: "13 h: Sonnenhöhe +38,8°", and for the dots of the next day
// "1 h (+1 Tag): Sonnenhöhe -34,5°".
//   stunde  hours after 0 h of the curve's date, 0 to 26
//   hoehe   degrees, the altitude the dot was painted at, rounded to one decimal
std::string TagbogenText(int stunde, double hoehe, std::string_view dezimaltrenner);

// The city and the date of a day-arc curve: "Leipzig, 20.3.2021". The curve
// starts at 0 h of MJD cut toward zero, which for a moment before MJD 0 with
// a time of day after 0 h is the day after the captured date.
std::string TagbogenHerkunft(const Beobachtung& b);

}  // namespace observation
