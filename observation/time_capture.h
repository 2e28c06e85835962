// Taking the chosen date and time over into the observation state.
#pragma once

#include "observation/state.h"

namespace observation {

// A civil date as the date field gives it (day, month and year; the
// calculation reckons it in the Julian calendar up to 1582-10-04 and in the
// Gregorian from 1582-10-15) and a time of day to the millisecond.
struct Moment {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Copies the date and the time of day into the state's seven date and time
// fields; nothing else changes.
void CaptureTime(Beobachtung& b, const Moment& moment);

}  // namespace observation
