/*
 * Copies the chosen name first, then scans the whole table; its names are distinct, so at most one
 * entry matches.
 */
#include "observation/cities.h"

namespace observation {

void OrtsKoordinaten(std::string_view chosen, std::string& name, double& longitude,
                     double& latitude) {
  name = std::string(chosen);
  for (const City& city : kCities) {
    if (city.name == chosen) {
      longitude = city.longitude;
      latitude = city.latitude;
    }
  }
}

}  // namespace observation
