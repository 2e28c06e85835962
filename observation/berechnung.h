// The stages of the compute command, each on the observation state, in the
// order the command runs them. Each stage returns the read-out texts it
// produces (UTF-8); the window writes them into its controls.
#pragma once

#include <string>
#include <string_view>

#include "observation/beobachtung.h"

namespace observation {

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
// corrections: -0.35 h and +1 h, and -1 h again when the clock time is not
// Central European winter time (mez false); then taken into [0, 24).
SternzeitTexte BerechneSternzeit(Beobachtung& b, bool mez);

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
