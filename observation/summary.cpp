#include "observation/summary.h"

#include <cstdint>

namespace observation {

SummaryTexts MakeSummaryTexts(Beobachtung& b) {
  using std::to_string;
  SummaryTexts texts;
  texts.date = "Datum: " + to_string(b.Tag) + "." + to_string(b.Monat) + "." + to_string(b.Jahr);
  texts.time =
      "Zeit: " + to_string(b.Stunde) + ":" + to_string(b.Minute) + ":" + to_string(b.Sekunde);
  b.MondalterTage = WholeDays(b.Mondalter);
  texts.moonAge = "Mondalter: " + to_string(b.MondalterTage);
  return texts;
}

std::int32_t WholeDays(double age) { return static_cast<std::int32_t>(age); }

}  // namespace observation
