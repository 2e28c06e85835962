// The items of the window's city list (Ortcobox) in the order it shows them:
// the eleven cities, Leipzig first and chosen at start, then the empty item,
// which calculates on with the last chosen city's coordinates. UTF-8.
#pragma once

#include <array>

namespace testsupport {

inline constexpr std::array<const char*, 12> kCityListItems{
    "Leipzig", "Schkeuditz", "Berlin",  "Dresden", "Kapstadt", "Moskau",
    "München", "Nairobi",    "Nordkap", "Paris",   "Rostock",  ""};

}  // namespace testsupport
