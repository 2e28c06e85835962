// The compute command: one calculation for the captured moment and the
// chosen city, from the time base to the moon's age, with every read-out
// text. The window, the tests, the calendar sweep and the benchmarks all run
// a calculation through Compute; the stage functions below are its steps,
// kept public so that tests can look at one step alone.
#pragma once

#include <string>
#include <string_view>

#include "observation/state.h"

namespace observation {

// What the compute command reads from the window besides the state.
struct Choices {
  std::string_view city;              // text of the chosen city list item, UTF-8
  bool winterTime = true;             // "MEZ" ticked: the clock time is winter time
  std::string_view decimalSeparator;  // the locale's decimal separator
};

// Every read-out of one calculation, UTF-8, in the order they are formed.
struct ReadOuts {
  std::string jd;            // "2458244,37699"
  std::string lst;           // "LST: 11:47"
  std::string matrixLabel;   // "Sternzeit : 11:47", for the LED label
  std::string sunAltitude;   // "Sonnenhöhe: -11°", also the summary's height field
  std::string moonAltitude;  // "Mondhöhe: -32°"
  std::string date;          // "Datum: 5.5.2018"
  std::string time;          // "Zeit: 21:2:52"
  std::string moonAge;       // "Mondalter: 20", on both pages
};

// Runs the whole non-visual part of the compute command on the state, in
// this order: decimal hour, MJD and JD; the city's coordinates; the corrected
// sidereal time; T; sun and moon positions and altitudes (LetzteHoehe ends
// with the moon's); the moon's age; the summary texts (MondalterTage).
// Drawing the sky dial and the moon-phase ring is left to the caller, which
// does it afterwards from RaSonne, RaMond and Mondalter.
ReadOuts Compute(Beobachtung& b, const Choices& choices);

// Decimal hour of the captured time, then MJD and JD.
//   return  the JD read-out: JD with 12 significant digits, 4 exponent digits
std::string ComputeJulianDate(Beobachtung& b, std::string_view decimalSeparator);

// The sidereal-time read-outs: hour text without leading zero, ":", minute
// text always with two digits.
struct SiderealTimeTexts {
  std::string lst;          // "LST: 11:47"
  std::string matrixLabel;  // "Sternzeit : 11:47", for the LED label
};

// Local sidereal time for the chosen city with the program's fixed
// corrections (its calibration for central Germany and the time zone hour,
// which is taken off again when the clock time is not Central European
// winter time, winterTime false); then taken into [0, 24).
SiderealTimeTexts ComputeSiderealTime(Beobachtung& b, bool winterTime);

// The two sidereal-time read-outs of a time in hours.
//   lst  hours, in [0, 24)
SiderealTimeTexts SiderealTimeTextsOf(double lst);

// Julian centuries since J2000.0 of the captured moment, into T.
void ComputeCenturies(Beobachtung& b);

// The altitude read-outs: two significant digits and a degree sign.
struct AltitudeTexts {
  std::string sun;   // "Sonnenhöhe: -11°"
  std::string moon;  // "Mondhöhe: -32°"
};

// Sun and moon positions for T and their altitudes at the corrected sidereal
// time; LetzteHoehe ends with the moon's altitude.
AltitudeTexts ComputeAltitudes(Beobachtung& b, std::string_view decimalSeparator);

// Moon age for JD, into Mondalter.
void ComputeMoonAge(Beobachtung& b);

}  // namespace observation
