// SonnePosition and MondPosition against worked values, and the right
// ascension's behaviour where it passes 0 h and 12 h and at the day's ends.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/ephemeris.h"
#include "ephemeris/hours.h"
#include "ephemeris/moon_series.h"

namespace {

using ephemeris::MondPosition;
using ephemeris::SonnePosition;

constexpr double kAngle1e9 = 1e-9;   // hours and degrees, worked values to 10 decimals
constexpr double kArcsec1e7 = 1e-7;  // series sums, worked values to 7 decimals
constexpr double kOneSecond = 1.0 / 86400.0 / 36525.0;  // in Julian centuries

struct PositionCase {
  double T;
  double ra;   // hours
  double dec;  // degrees
  const char* when;
};

class SonnePositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(SonnePositionTest, GivesWorkedValue) {
  const PositionCase& c = GetParam();
  double ra = 0.0, dec = 0.0;
  SonnePosition(c.T, ra, dec);
  EXPECT_NEAR(ra, c.ra, kAngle1e9) << c.when;
  EXPECT_NEAR(dec, c.dec, kAngle1e9) << c.when;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SonnePositionTest,
    testing::Values(
        PositionCase{0.0, 18.7529872305, -23.0332499933, "2000-01-01 12h"},
        PositionCase{-1.0, 18.6997125753, -23.0886877441, "1899-12-31 12h, negative T"},
        PositionCase{0.21214236824093086, 23.9762506700, -0.1544490028,
                     "2021-03-20 0h, half angle negative, raised by 24"},
        PositionCase{0.21215331964407685, 0.0005645680, 0.0036715871, "2021-03-20 9.6h"},
        PositionCase{0.21845311430527037, 14.7231162373, -15.8313411906, "2021-11-05 12h"}));

struct MoonCase {
  PositionCase position;
  double dl;  // arcseconds
  double n;   // arcseconds
};

class MondPositionTest : public testing::TestWithParam<MoonCase> {};

TEST_P(MondPositionTest, GivesWorkedValue) {
  const MoonCase& c = GetParam();
  double ra = 0.0, dec = 0.0;
  MondPosition(c.position.T, ra, dec);
  EXPECT_NEAR(ra, c.position.ra, kAngle1e9) << c.position.when;
  EXPECT_NEAR(dec, c.position.dec, kAngle1e9) << c.position.when;
  if (c.dl != 0.0) {
    const auto series = ephemeris::detail::EvaluateMoonSeries(c.position.T);
    EXPECT_NEAR(series.longitudeSum, c.dl, kArcsec1e7) << c.position.when;
    EXPECT_NEAR(series.latitudeRest, c.n, kArcsec1e7) << c.position.when;
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, MondPositionTest,
    testing::Values(
        MoonCase{
            {0.0, 14.8299607456, -10.9036325916, "2000-01-01 12h"}, 18021.6411174, 277.9048809},
        MoonCase{
            {-1.0, 17.6594656918, -22.8929529739, "1899-12-31 12h"}, -18503.3100206, -318.0937374},
        MoonCase{{0.21845311430527037, 15.3129046663, -17.3580872281, "2021-11-05 12h"},
                 -3299.8655367,
                 -218.1448990},
        MoonCase{
            {0.2186983801049552, 23.9730887842, -5.3709722809, "2021-11-14 11h, just before 0 h"},
            0.0,
            0.0},
        MoonCase{
            {0.21869952087611225, 0.0046264974, -5.1428289794, "2021-11-14 12h, just after 0 h"},
            0.0,
            0.0}));

TEST(MondPositionTest, DeclinationNearItsLargestMagnitude) {
  double ra = 0.0, dec = 0.0;
  MondPosition(0.06221, ra, dec);
  EXPECT_NEAR(dec, -28.7236841, 1e-7);
}

// Walks across a crossing of 12 h in steps of `stepSeconds` and checks that
// the right ascension rises steadily, with no jump to 0 h or 24 h.
void ExpectSteadyAcross12h(void (*position)(double, double&, double&), double crossingT,
                           int halfSpanSeconds, int stepSeconds, double maxStep) {
  double previous = -1.0;
  for (int k = -halfSpanSeconds; k <= halfSpanSeconds; k += stepSeconds) {
    double ra = 0.0, dec = 0.0;
    position(crossingT + k * kOneSecond, ra, dec);
    ASSERT_NEAR(ra, 12.0, 0.3) << "second " << k;
    if (previous >= 0.0) {
      ASSERT_GT(ra, previous) << "second " << k;
      ASSERT_LT(ra - previous, maxStep) << "second " << k;
    }
    previous = ra;
  }
}

TEST(RightAscensionNear12h, MoonCrossesWithoutSwinging) {
  // The moon crosses 12 h here; the half-angle quotient alone gives 0.000237 h.
  constexpr double kCrossing = 0.20038325545144262;
  double ra = 0.0, dec = 0.0;
  MondPosition(kCrossing, ra, dec);
  EXPECT_NEAR(ra, 12.0, 1e-6);
  MondPosition(kCrossing - kOneSecond, ra, dec);
  EXPECT_NEAR(ra, 11.99998971538, 1e-9) << "one second before";
  MondPosition(kCrossing + kOneSecond, ra, dec);
  EXPECT_NEAR(ra, 12.00001028461, 1e-9) << "one second after";
  // Two hours either side take in both switches between the two formulas.
  ExpectSteadyAcross12h(MondPosition, kCrossing, 7200, 1, 3e-5);
}

TEST(RightAscensionNear12h, SunCrossesWithoutSwinging) {
  // September equinox 2021, MJD 59479.8: three days either side.
  const double crossing = (59479.8 + 2400000.5 - 2451545.0) / 36525.0;
  ExpectSteadyAcross12h(SonnePosition, crossing, 3 * 86400, 10, 1e-5);
}

TEST(RightAscensionRange, StaysInsideOneDayAcrossTheDateRange) {
  // T from year 1 to year 9999 in steps of about 3.7 days.
  for (double T = -20.0; T <= 80.0; T += 0.0001) {
    double ra = 0.0, dec = 0.0;
    SonnePosition(T, ra, dec);
    ASSERT_GE(ra, 0.0) << T;
    ASSERT_LT(ra, 24.0) << T;
    ASSERT_LE(std::abs(dec), 23.4394688) << T;
    MondPosition(T, ra, dec);
    ASSERT_GE(ra, 0.0) << T;
    ASSERT_LT(ra, 24.0) << T;
    ASSERT_LE(std::abs(dec), 30.0) << T;
  }
}

TEST(WrapHours, BringsEveryHourIntoOneDay) {
  struct Row {
    double hours, wrapped;
    const char* why;
  };
  for (const Row& row :
       {Row{0.0, 0.0, "midnight stays"},
        Row{0.01, 0.01, "just after midnight: no round trip through 24 h"},
        Row{23.75, 23.75, "inside the day stays"}, Row{24.0, 0.0, "24 h is the next midnight"},
        Row{25.5, 1.5, "past the day"}, Row{-0.5, 23.5, "before the day"},
        Row{-1e-17, 0.0, "a sum with 24 that rounds to 24 is midnight"}}) {
    EXPECT_EQ(ephemeris::WrapHours(row.hours), row.wrapped) << row.why;
  }
}

}  // namespace
