#include "observation/summary.h"

#include <cstdint>

namespace observation {

Berechnungsdaten ErstelleBerechnungsdaten(Beobachtung& b) {
  using std::to_string;
  Berechnungsdaten daten;
  daten.date = "Datum: " + to_string(b.Tag) + "." + to_string(b.Monat) + "." + to_string(b.Jahr);
  daten.zeit =
      "Zeit: " + to_string(b.Stunde) + ":" + to_string(b.Minute) + ":" + to_string(b.Sekunde);
  b.MondalterTage = GanzeTage(b.Mondalter);
  daten.mondalter = "Mondalter: " + to_string(b.MondalterTage);
  return daten;
}

std::int32_t GanzeTage(double age) { return static_cast<std::int32_t>(age); }

}  // namespace observation
