// The one observation state of a run: the captured moment, the chosen place
// and everything a calculation derives from them.
#pragma once

#include <cstdint>
#include <string>

namespace observation {

// Plain fields, all zero at start (text empty, flags false), never reset. The
// time capture writes the date and time fields; each calculation overwrites
// what it derives; the charts read from it and write their marker centres.
struct Beobachtung {
  double T = 0.0;            // Julian centuries since J2000.0 of the captured moment
  double RaSonne = 0.0;      // sun right ascension, hours, [0, 24)
  double DecSonne = 0.0;     // sun declination, degrees
  double RaMond = 0.0;       // moon right ascension, hours, [0, 24)
  double DecMond = 0.0;      // moon declination, degrees
  double JD = 0.0;           // Julian Date, days
  double Laenge = 0.0;       // longitude of the chosen city, degrees, east positive
  double Breite = 0.0;       // latitude of the chosen city, degrees, north positive
  double MJD = 0.0;          // Modified Julian Date, days
  double LST = 0.0;          // local sidereal time, hours
  double LetzteHoehe = 0.0;  // altitude of the last altitude call, degrees (the moon's)
  // Centre of the last marker drawn, picture pixels: written by the charts
  // (the dial's sun, then its moon, then the ring's marker), read by no
  // calculation (docs/ARCHITECTURE.md, "Kept quirks").
  std::int32_t MarkX = 0;
  std::int32_t MarkY = 0;
  std::uint16_t Stunde = 0;  // captured time of day
  std::uint16_t Minute = 0;
  std::uint16_t Sekunde = 0;
  std::uint16_t MSek = 0;  // kept, read by no calculation (docs/ARCHITECTURE.md, "Kept quirks")
  std::uint16_t Tag = 0;   // captured date, reckoned Julian up to 1582-10-04, Gregorian after
  std::uint16_t Monat = 0;
  std::uint16_t Jahr = 0;
  std::string OrtName;             // list item chosen at the last calculation, UTF-8
  bool TbGesichert = false;        // the unmarked day-arc grid has been saved
  bool TkGesichert = false;        // the unmarked sky dial has been saved
  double Mondalter = 0.0;          // moon age, days, [0, 29.530588]
  std::int32_t MondalterTage = 0;  // whole days of the moon age
};

}  // namespace observation
