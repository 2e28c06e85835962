#include "observation/time_capture.h"

namespace observation {

void Zeituebernahme(Beobachtung& b, const Zeitpunkt& z) {
  b.Jahr = static_cast<std::uint16_t>(z.jahr);
  b.Monat = static_cast<std::uint16_t>(z.monat);
  b.Tag = static_cast<std::uint16_t>(z.tag);
  b.Stunde = static_cast<std::uint16_t>(z.stunde);
  b.Minute = static_cast<std::uint16_t>(z.minute);
  b.Sekunde = static_cast<std::uint16_t>(z.sekunde);
  b.MSek = static_cast<std::uint16_t>(z.msek);
}

}  // namespace observation
