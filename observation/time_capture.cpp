/*
 * Narrows a chosen moment's int fields to the state's 16-bit unsigned ones.
 */
#include "observation/time_capture.h"

namespace observation {

void CaptureTime(Beobachtung& b, const Moment& moment) {
  // No range check: the casts wrap modulo 65536, so -1 would become 65535.
  b.Jahr = static_cast<std::uint16_t>(moment.year);
  b.Monat = static_cast<std::uint16_t>(moment.month);
  b.Tag = static_cast<std::uint16_t>(moment.day);
  b.Stunde = static_cast<std::uint16_t>(moment.hour);
  b.Minute = static_cast<std::uint16_t>(moment.minute);
  b.Sekunde = static_cast<std::uint16_t>(moment.second);
  b.MSek = static_cast<std::uint16_t>(moment.millisecond);
}

}  // namespace observation
