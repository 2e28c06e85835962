/*
 * Turns the captured state into labelled German lines; the moon age is cut and stored first, and
 * its text is then read from that stored number.
 */
#include "observation/summary.h"

#include <cstdint>

#include "observation/clock_text.h"

namespace observation {

SummaryTexts MakeSummaryTexts(Beobachtung& b) {
  using std::to_string;
  SummaryTexts texts;
  texts.date = "Datum: " + DateText(b.Tag, b.Monat, b.Jahr);
  texts.time =
      "Zeit: " + to_string(b.Stunde) + ":" + to_string(b.Minute) + ":" + to_string(b.Sekunde);
  b.MondalterTage = WholeDays(b.Mondalter);
  texts.moonAge = "Mondalter: " + to_string(b.MondalterTage);
  return texts;
}

// The cast drops the fraction: 20.97 gives 20.
std::int32_t WholeDays(double age) { return static_cast<std::int32_t>(age); }

}  // namespace observation
