// The texts of the result summary: captured date and time and the moon's
// age in whole days.
#pragma once

#include <cstdint>
#include <string>

#include "observation/state.h"

namespace observation {

struct Berechnungsdaten {
  std::string date;       // "Datum: 5.5.2018"
  std::string zeit;       // "Zeit: 21:2:52"
  std::string mondalter;  // "Mondalter: 20"
};

// Forms the summary texts from the captured date and time and Mondalter, and
// sets MondalterTage to the moon age cut toward zero. Numbers are plain
// decimals without leading zeros.
Berechnungsdaten ErstelleBerechnungsdaten(Beobachtung& b);

// Whole days of a moon age, cut toward zero, as MondalterTage holds them.
//   age  days, [0, 29.530588]
std::int32_t GanzeTage(double age);

}  // namespace observation
