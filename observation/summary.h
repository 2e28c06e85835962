// The texts of the result summary: captured date and time and the moon's
// age in whole days.
#pragma once

#include <cstdint>
#include <string>

#include "observation/state.h"

namespace observation {

struct SummaryTexts {
  std::string date;     // "Datum: 5.5.2018"
  std::string time;     // "Zeit: 21:2:52"
  std::string moonAge;  // "Mondalter: 20"
};

// Forms the summary texts from the captured date and time and Mondalter, and
// sets MondalterTage to the moon age cut toward zero. Numbers are plain
// decimals without leading zeros.
SummaryTexts MakeSummaryTexts(Beobachtung& b);

// Whole days of a moon age, cut toward zero, as MondalterTage holds them.
//   age  days, [0, 29.530588]
std::int32_t WholeDays(double age);

}  // namespace observation
