// Writes what the end-to-end test expects and needs as JSON, so that the
// Python test reads the very numbers the C++ side holds: the charts'
// geometry the program is built with (geometry/charts.h), and the facts the
// tests expect, each written once in tests/support (the layout's sizes and
// places, layout.h; the markers' colours, colours.h).
//   e2e_facts <output file>
// Doubles are written with 17 significant digits, which read back as the same
// doubles.
#include <QColor>
#include <QRect>
#include <cstdio>

#include "geometry/charts.h"
#include "tests/support/colours.h"
#include "tests/support/layout.h"

namespace {

void WriteRect(std::FILE* out, const char* name, const QRect& r, const char* after) {
  std::fprintf(out, "    \"%s\": [%d, %d, %d, %d]%s\n", name, r.x(), r.y(), r.width(), r.height(),
               after);
}

void WriteColour(std::FILE* out, const char* name, QRgb c, const char* after) {
  std::fprintf(out, "    \"%s\": [%d, %d, %d]%s\n", name, qRed(c), qGreen(c), qBlue(c), after);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: e2e_facts <output file>\n");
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
               "              \"zero_row\": %d, \"hours\": %d},\n",
               dial::kSize, dial::kSize, dial::kCentre, dial::kSunRadius, dial::kMoonRadius,
               dial::kRadiansPerHour, dial::kZeroHourAngle, ring::kSize, ring::kSize, ring::kCentre,
               ring::kMarkerRadius, ring::kRadiansPerDay, arc::kWidth, arc::kHeight,
               arc::kFirstColumn, arc::kColumnStep, arc::kZeroRow, arc::kHours);
  namespace support = testsupport;
  std::fprintf(out, "  \"window\": {\n");
  std::fprintf(out, "    \"layout\": [%d, %d],\n", support::kLayoutSize.width(),
               support::kLayoutSize.height());
  std::fprintf(out, "    \"phone\": [%d, %d],\n", support::kPhoneSize.width(),
               support::kPhoneSize.height());
  // Places of the controls by their accessible names, as the test finds them.
  WriteRect(out, "Berechne", support::kBerechnePlace, ",");
  WriteRect(out, "Weiter", support::kNextPlace, ",");
  WriteRect(out, "Himmelsscheibe mit Sonne und Mond", support::kSkyDialPlace, "");
  std::fprintf(out, "  },\n  \"colours\": {\n");
  WriteColour(out, "claGoldenrod", support::claGoldenrod, ",");
  WriteColour(out, "claSilver", support::claSilver, ",");
  WriteColour(out, "claYellow", support::claYellow, "");
  std::fprintf(out, "  }\n}\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
