// Reading a plotted day back off the day-arc grid, as a user reads it: the
// hour of a dot from the hour tick it stands on, its altitude from the
// altitude ticks it lies between. The ticks are found in the picture's pixels,
// so the test holds the chart's dots against what the picture shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <ostream>
#include <vector>

#include "assets/pictures.h"
#include "charts/day_arc.h"
#include "geometry/charts.h"
#include "ink.h"
#include "observation/compute.h"
#include "observation/day_arc.h"
#include "observation/state.h"
#include "observation/time_capture.h"

namespace {

using picturetest::Brown;
using picturetest::DarkGrey;

// Centres of the runs of consecutive positions 0 … count − 1 where `inked`
// holds, as painter coordinates: a run over a … b has its centre at
// (a + b + 1) / 2, like a dot centred on that coordinate. Runs wider than
// maxWidth (arrow heads, text) are left out.
std::vector<int> RunCentres(int count, const std::function<bool(int)>& inked, int maxWidth) {
  std::vector<int> centres;
  for (int a = 0; a < count;) {
    if (!inked(a)) {
      ++a;
      continue;
    }
    int b = a;
    while (b + 1 < count && inked(b + 1)) ++b;
    if (b - a + 1 <= maxWidth) centres.push_back((a + b + 1) / 2);
    a = b + 1;
  }
  return centres;
}

// Lines of the scale are 2 px wide; a run of 3 allows for one soft edge.
constexpr int kLineWidthAtMost = 3;
constexpr int kDegreesPerTick = geometry::day_arc::kDegreesPerTick;

// The scale as the picture shows it.
struct GridScale {
  int altitudeAxis = 0;            // column coordinate of the brown altitude axis, 0 h
  int timeAxis = 0;                // row coordinate of the time axis, 0°
  std::vector<int> hourTicks;      // columns of the hour ticks, left to right: 1 h, 2 h, …
  std::vector<int> altitudeTicks;  // rows of the altitude ticks, top to bottom
};

GridScale ReadScale(const QImage& grid) {
  GridScale scale;
  // The altitude axis: the longest brown line, found column by column.
  std::vector<int> brownInColumn(static_cast<std::size_t>(grid.width()), 0);
  for (int x = 0; x < grid.width(); ++x)
    for (int y = 0; y < grid.height(); ++y)
      brownInColumn[std::size_t(x)] += Brown(grid.pixel(x, y));
  const int longest = *std::max_element(brownInColumn.begin(), brownInColumn.end());
  const std::vector<int> axes = RunCentres(
      grid.width(), [&](int x) { return 2 * brownInColumn[std::size_t(x)] > longest; },
      kLineWidthAtMost);
  if (axes.size() != 1) return scale;
  scale.altitudeAxis = axes.front();
  const int axisLeft = scale.altitudeAxis - 1, axisRight = scale.altitudeAxis;

  // The time axis crosses the altitude axis in dark grey, with brown above
  // and below it.
  for (int y : RunCentres(
           grid.height(),
           [&](int y) {
             return DarkGrey(grid.pixel(axisLeft, y)) && DarkGrey(grid.pixel(axisRight, y));
           },
           kLineWidthAtMost)) {
    if (y >= 2 && y + 1 < grid.height() && Brown(grid.pixel(axisLeft, y - 2)) &&
        Brown(grid.pixel(axisLeft, y + 1)))
      scale.timeAxis = y;
  }
  if (scale.timeAxis == 0) return scale;

  // Hour ticks stand out of the time axis just above it, right of the
  // altitude axis; altitude ticks stand out of the altitude axis to its left.
  const int aboveTimeAxis = scale.timeAxis - 2;
  for (int x : RunCentres(
           grid.width(), [&](int x) { return DarkGrey(grid.pixel(x, aboveTimeAxis)); },
           kLineWidthAtMost))
    if (x > scale.altitudeAxis) scale.hourTicks.push_back(x);
  scale.altitudeTicks = RunCentres(
      grid.height(),
      [&](int y) {
        for (int x = 0; x < axisLeft; ++x)
          if (Brown(grid.pixel(x, y))) return true;
        return false;
      },
      kLineWidthAtMost);
  return scale;
}

// Leipzig with 2021-03-20 12:00:00 captured and computed, as the window does.
observation::Beobachtung LeipzigAtTheMarchEquinox() {
  observation::Beobachtung b;
  observation::CaptureTime(b, {2021, 3, 20, 12, 0, 0, 0});
  observation::Compute(b, {"Leipzig", true, ","});
  return b;
}

constexpr int kHighest = -1;  // the dot of the day's highest altitude

struct ReadingCase {
  int dot;    // 0 … 26, or kHighest
  int hour;   // the hour tick it stands on
  int below;  // the altitude ticks it lies between, degrees
  int above;
  const char* why;
  friend std::ostream& operator<<(std::ostream& os, const ReadingCase& c) { return os << c.why; }
};

class DayArcReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(DayArcReadingTest, DotReadsItsHourAndAltitudeOffTheGrid) {
  const ReadingCase& c = GetParam();
  observation::Beobachtung b = LeipzigAtTheMarchEquinox();
  const std::array<QPoint, observation::kDayArcHours> dots =
      charts::DayArcDotCentres(observation::ComputeDayArc(b));
  const auto highest =
      std::min_element(dots.begin(), dots.end(), [](QPoint p, QPoint q) { return p.y() < q.y(); });
  const QPoint dot = c.dot == kHighest ? *highest : dots[std::size_t(c.dot)];

  const GridScale scale = ReadScale(assets::Picture(u"Tagbogen_D"));
  ASSERT_EQ(scale.altitudeAxis, dots.front().x()) << "the 0 h dot stands on the altitude axis";
  ASSERT_GT(scale.timeAxis, 0) << "no time axis found across the altitude axis";

  // Hour: the tick in the dot's column, counted from the altitude axis.
  const auto tick = std::find(scale.hourTicks.begin(), scale.hourTicks.end(), dot.x());
  ASSERT_NE(tick, scale.hourTicks.end()) << "no hour tick at x " << dot.x();
  EXPECT_EQ(tick - scale.hourTicks.begin() + 1, c.hour) << "dot at " << dot.x() << "," << dot.y();

  // Altitude: the ticks above and below the dot's row, counted from the one
  // on the time axis.
  const auto zero =
      std::find(scale.altitudeTicks.begin(), scale.altitudeTicks.end(), scale.timeAxis);
  ASSERT_NE(zero, scale.altitudeTicks.end()) << "no altitude tick on the time axis";
  const auto below =
      std::upper_bound(scale.altitudeTicks.begin(), scale.altitudeTicks.end(), dot.y());
  ASSERT_NE(below, scale.altitudeTicks.begin()) << "dot above every tick, row " << dot.y();
  ASSERT_NE(below, scale.altitudeTicks.end()) << "dot below every tick, row " << dot.y();
  const auto above = below - 1;
  EXPECT_LT(*above, dot.y()) << "the dot stands on a tick";
  EXPECT_EQ(kDegreesPerTick * (zero - below), c.below)
      << "dot row " << dot.y() << ", tick below at row " << *below;
  EXPECT_EQ(kDegreesPerTick * (zero - above), c.above)
      << "dot row " << dot.y() << ", tick above at row " << *above;
}

// The dots' rows are those of the worked Leipzig day: 232, 233, 232, 227,
// 221, 212, 203, … with the highest, 156 (38.8456°), at 13 h.
INSTANTIATE_TEST_SUITE_P(
    LeipzigAtTheMarchEquinox, DayArcReadingTest,
    testing::Values(ReadingCase{kHighest, 13, 30, 40, "highest dot, 38.8456 deg at 13 h"},
                    ReadingCase{6, 6, -10, 0, "6 h, row 203: just below the horizon"},
                    ReadingCase{24, 24, -40, -30, "24 h, row 232: midnight of the next day"}));

}  // namespace
