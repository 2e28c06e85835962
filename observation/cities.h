// The built-in cities and their coordinates.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace observation {

struct City {
  std::string_view name;  // UTF-8, as the city list shows it
  double longitude;       // longitude, degrees, east positive
  double latitude;        // latitude, degrees, north positive
};

// The location table, in the order in which a chosen item is compared. The
// city list of the window (Ortcobox in app/TB.ui) shows these names in an
// order of its own, and one empty item last, which has no entry; the window
// test walks the list against this table.
inline constexpr std::array<City, 11> kCities{{
    {"Leipzig", 12.347317, 51.1927},
    {"Schkeuditz", 12.392222, 51.395555},
    {"Dresden", 13.782907, 51.112948},
    {"Rostock", 12.140054, 54.088707},
    {"Berlin", 13.454574, 52.515919},
    {"München", 11.576006, 48.137079},
    {"Paris", 2.3522219, 48.856614},
    {"Moskau", 37.6173, 55.755826},
    {"Nairobi", 36.8219462, -1.2920659},
    {"Nordkap", 25.78366, 71.170953},
    {"Kapstadt", 18.424055, -33.924869},
}};

// Looks the chosen list item up in the location table.
//   chosen     text of the chosen item, compared exactly and case-sensitively
//   name       (out) set to the chosen text, whatever it is
//   longitude  (out) the city's longitude, left as it was when nothing matches
//   latitude   (out) the city's latitude, left as it was when nothing matches
void OrtsKoordinaten(std::string_view chosen, std::string& name, double& longitude,
                     double& latitude);

}  // namespace observation
