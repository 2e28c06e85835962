// The compute command: one calculation for the captured moment and the
// chosen city, from the time base to the moon's age, with every read-out
// text. The window, the tests, the calendar sweep and the benchmarks all run
// a calculation through Berechne; the stage functions below are its steps,
// kept public so that tests can look at one step alone.
#pragma once

#include <string>
#include <string_view>

#include "observation/state.h"

namespace observation {

// What the compute command reads from the window besides the state.
struct Auswahl {
  std::string_view ort;             // text of the chosen city list item, UTF-8
  bool mez = true;                  // "MEZ" ticked: the clock time is winter time
  std::string_view dezimaltrenner;  // the locale's decimal separator
};

// Every read-out of one calculation, UTF-8, in the order they are formed.
struct Ablesungen {
  std::string jd;           // "2458244,37699"
  std::string lst;          // "LST: 11:47"
  std::string sternzeit;    // "Sternzeit : 11:47", for the LED label
  std::string sonnenhoehe;  // "Sonnenhöhe: -11°", also the summary's height field
  std::string mondhoehe;    // "Mondhöhe: -32°"
  std::string date;         // "Datum: 5.5.2018"
  std::string zeit;         // "Zeit: 21:2:52"
  std::string mondalter;    // "Mondalter: 20", on both pages
};

// Runs the whole non-visual part of the compute command on the state, in
// this order: decimal hour, MJD and JD; the city's coordinates; the corrected
// sidereal time; T; sun and moon positions and altitudes (LetzteHoehe ends
// with the moon's); the moon's age; the summary texts (MondalterTage).
// Drawing the sky dial and the moon-phase ring is left to the caller, which
// does it afterwards from RaSonne, RaMond and Mondalter.
Ablesungen Berechne(Beobachtung& b, const Auswahl& auswahl);

// Decimal hour of the captured time, then MJD and JD.
//   return  the JD read-out: JD with 12 significant digits, 4 exponent digits
std::string BerechneZeitbasis(Beobachtung& b, std::string_view dezimaltrenner);

// The sidereal-time read-outs: hour text without leading zero, ":", minute
// text always with two digits.
struct SternzeitTexte {
  std::string lst;        // "LST: 11:47"
  std::string sternzeit;  // "Sternzeit : 11:47", for the LED label
};

// Local sidereal time for the chosen city with the program's fixed
// corrections (its calibration for central Germany and the time zone hour,
// which is taken off again when the clock time is not Central European
// winter time, mez false); then taken into [0, 24).
SternzeitTexte BerechneSternzeit(Beobachtung& b, bool mez);

// The two sidereal-time read-outs of a time in hours.
//   lst  hours, in [0, 24)
SternzeitTexte SternzeitText(double lst);

// Julian centuries since J2000.0 of the captured moment, into T.
void BerechneJahrhunderte(Beobachtung& b);

// The altitude read-outs: two significant digits and a degree sign.
struct HoehenTexte {
  std::string sonne;  // "Sonnenhöhe: -11°"
  std::string mond;   // "Mondhöhe: -32°"
};

// Sun and moon positions for T and their altitudes at the corrected sidereal
// time; LetzteHoehe ends with the moon's altitude.
HoehenTexte BerechneHoehen(Beobachtung& b, std::string_view dezimaltrenner);

// Moon age for JD, into Mondalter.
void BerechneMondalter(Beobachtung& b);

}  // namespace observation
