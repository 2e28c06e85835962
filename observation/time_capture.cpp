#include "observation/time_capture.h"

namespace observation {

void CaptureTime(Beobachtung& b, const Moment& z) {
  b.Jahr = static_cast<std::uint16_t>(z.year);
  b.Monat = static_cast<std::uint16_t>(z.month);
  b.Tag = static_cast<std::uint16_t>(z.day);
  b.Stunde = static_cast<std::uint16_t>(z.hour);
  b.Minute = static_cast<std::uint16_t>(z.minute);
  b.Sekunde = static_cast<std::uint16_t>(z.second);
  b.MSek = static_cast<std::uint16_t>(z.millisecond);
}

}  // namespace observation
