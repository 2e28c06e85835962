// The sun's day arc as "TB-Sonne" computes it: the altitudes hour by hour and
// the state the loop leaves behind.
#include "observation/day_arc.h"

#include <gtest/gtest.h>

#include "observation/compute.h"
#include "observation/time_capture.h"

namespace {

using namespace observation;

constexpr double kTenDecimals = 1e-9;  // hours and degrees given to 10 decimals
constexpr double kDegrees1e4 = 1e-4;   // the worked altitude is given to 4 decimals

// Leipzig with 2021-03-20 12:00:00 captured and computed: the curve starts
// at MJD 59293.0; the sun stands at RA 0.0066421750 h, Dec 0.0431964052°
// for all 27 hours, and after the loop LST is the plain sidereal time of
// hour 26.
TEST(ComputeDayArcTest, LeipzigAtTheMarchEquinox) {
  Beobachtung b;
  CaptureTime(b, {2021, 3, 20, 12, 0, 0, 0});
  Compute(b, {"Leipzig", true, ","});
  const double corrected = b.LST;
  const DayArcAltitudes altitudes = ComputeDayArc(b);
  EXPECT_NEAR(altitudes[13], 38.8456, kDegrees1e4) << "the highest hour, 13 h";
  EXPECT_NEAR(b.LST, 13.0979814083, kTenDecimals) << "the plain sidereal time of hour 26";
  EXPECT_NE(b.LST, corrected);
  EXPECT_NEAR(b.RaSonne, 0.0066421750, kTenDecimals);
  EXPECT_NEAR(b.DecSonne, 0.0431964052, kTenDecimals);
  EXPECT_EQ(b.MJD, 59293.5) << "the captured moment stays";
}

// Before any calculation the state is all zero: MJD 0, longitude and
// latitude 0, T = 0.
TEST(ComputeDayArcTest, BeforeAnyCalculation) {
  Beobachtung b;
  ComputeDayArc(b);
  EXPECT_NEAR(b.LST, 5.7885669392, kTenDecimals);
}

// The day value runs on by a twenty-fourth of a day per hour, summed, not
// recomputed: hour 24 lies a hair before the next 0 h. Its sidereal time
// shows it, one rounding step below that of the next day's midnight.
TEST(ComputeDayArcTest, HoursAreSteppedNotRecomputed) {
  Beobachtung b;
  b.MJD = 59293.5;
  const DayArcAltitudes altitudes = ComputeDayArc(b);
  Beobachtung midnight = b;
  midnight.MJD = 59294.0;
  const DayArcAltitudes nextDay = ComputeDayArc(midnight);
  EXPECT_NE(altitudes[24], nextDay[0]) << "59293.99999999994 is not 59294.0";
  EXPECT_NEAR(altitudes[24], nextDay[0], kDegrees1e4);
}

// Before MJD 0 (1858-11-17 0 h) the day value is cut toward zero: a moment
// in the evening of 1858-11-16 draws the curve of 1858-11-17, the next
// midnight, not of its own day.
TEST(ComputeDayArcTest, BeforeMjdZeroTheCurveStartsAtTheNextMidnight) {
  Beobachtung b;
  CaptureTime(b, {1858, 11, 16, 18, 0, 0, 0});
  Compute(b, {"Paris", true, ","});
  ASSERT_EQ(b.MJD, -0.25);
  Beobachtung midnight = b;
  midnight.MJD = 0.0;
  Beobachtung previousDay = b;
  previousDay.MJD = -1.0;
  const DayArcAltitudes altitudes = ComputeDayArc(b);
  EXPECT_EQ(altitudes, ComputeDayArc(midnight));
  EXPECT_NE(altitudes, ComputeDayArc(previousDay));
}

}  // namespace
