/*
 * Formats whole numbers for clock and date texts, padding numbers below ten only in the two-digit
 * form.
 */
#include "observation/clock_text.h"

namespace observation {

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (value < 10) text.insert(text.begin(), '0');
  return text;
}

std::string DateText(int day, int month, int year) {
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

}  // namespace observation
