// Writes the chart geometry that the end-to-end test needs as JSON, so that
// the Python test reads the very numbers the program is built with:
//   chart_geometry_json <output file>
// Doubles are written with 17 significant digits, which read back as the same
// doubles.
#include <cstdio>

#include "geometry/charts.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chart_geometry_json <output file>\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  namespace dial = geometry::sky_dial;
  namespace ring = geometry::moon_ring;
  namespace arc = geometry::day_arc;
  std::fprintf(out,
               "{\n"
               "  \"sky_dial\": {\"size\": [%d, %d], \"centre\": %d, \"sun_radius\": %.17g,\n"
               "               \"moon_radius\": %.17g, \"radians_per_hour\": %.17g,\n"
               "               \"zero_hour_angle\": %.17g},\n"
               "  \"moon_ring\": {\"size\": [%d, %d], \"centre\": %d, \"marker_radius\": %.17g,\n"
               "                \"radians_per_day\": %.17g},\n"
               "  \"day_arc\": {\"size\": [%d, %d], \"first_column\": %d, \"column_step\": %d,\n"
               "              \"zero_row\": %d, \"hours\": %d}\n"
               "}\n",
               dial::kSize, dial::kSize, dial::kCentre, dial::kSunRadius, dial::kMoonRadius,
               dial::kRadiansPerHour, dial::kZeroHourAngle, ring::kSize, ring::kSize, ring::kCentre,
               ring::kMarkerRadius, ring::kRadiansPerDay, arc::kWidth, arc::kHeight,
               arc::kFirstColumn, arc::kColumnStep, arc::kZeroRow, arc::kHours);
  return std::fclose(out) == 0 ? 0 : 1;
}
