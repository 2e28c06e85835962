// The small pieces every date and time text is made of.
#pragma once

#include <string>

namespace observation {

// A number with at least two digits: "07", "42"; the minutes and seconds of
// a clock time.
std::string TwoDigits(int value);

// A date as day.month.year, each without leading zeros: "5.5.2018".
std::string DateText(int day, int month, int year);

}  // namespace observation
