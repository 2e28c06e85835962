// PosFrac, ModJulDatum and LokSternzeit against worked values and the
// calendar's awkward corners.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/ephemeris.h"

namespace {

using ephemeris::LokSternzeit;
using ephemeris::ModJulDatum;
using ephemeris::PosFrac;

constexpr double kHours1e9 = 1e-9;  // worked values are given to 10 decimals

struct PosFracCase {
  double x;
  double expected;
  const char* why;
};

class PosFracTest : public testing::TestWithParam<PosFracCase> {};

TEST_P(PosFracTest, MapsIntoOneTurn) {
  const PosFracCase& c = GetParam();
  EXPECT_EQ(PosFrac(c.x), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PosFracTest,
    testing::Values(PosFracCase{2.75, 0.75, "ordinary fraction"},
                    PosFracCase{-0.25, 0.75, "negative: distance above the next lower integer"},
                    PosFracCase{-3.0, 0.0, "negative whole number"},
                    PosFracCase{-1e-20, 1.0, "tiny negative rounds up to exactly 1.0"},
                    PosFracCase{-0x1p-54, 1.0, "largest magnitude that still rounds to 1.0"},
                    PosFracCase{-0x1p-53, 1.0 - 0x1p-53, "just beyond: representable"}));

struct DateCase {
  int day, month, year;
  double hour;
  double mjd;
  const char* why;
};

class ModJulDatumTest : public testing::TestWithParam<DateCase> {};

TEST_P(ModJulDatumTest, GivesWorkedValue) {
  const DateCase& c = GetParam();
  EXPECT_EQ(ModJulDatum(c.day, c.month, c.year, c.hour), c.mjd)
      << c.year << "-" << c.month << "-" << c.day << " h" << c.hour << ": " << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ModJulDatumTest,
    testing::Values(DateCase{1, 1, 2000, 12.0, 51544.5, "J2000.0"},
                    DateCase{17, 11, 1858, 0.0, 0.0, "MJD epoch"},
                    DateCase{29, 2, 2000, 0.0, 51603.0, "Gregorian leap day"},
                    DateCase{1, 3, 2000, 0.0, 51604.0, "day after the leap day"},
                    DateCase{28, 2, 1900, 0.0, 15078.0, "1900 is no Gregorian leap year"},
                    DateCase{1, 3, 1900, 0.0, 15079.0, "1900 is no Gregorian leap year"},
                    DateCase{4, 10, 1582, 0.0, -100841.0, "last Julian day"},
                    DateCase{15, 10, 1582, 0.0, -100840.0, "first Gregorian day"},
                    DateCase{5, 10, 1582, 0.0, -100850.0, "missing dates are reckoned Gregorian"},
                    DateCase{14, 10, 1582, 0.0, -100841.0, "missing dates are reckoned Gregorian"},
                    DateCase{1, 1, 1582, 0.0, -101117.0, "January shifted, Julian"},
                    DateCase{1, 1, 1583, 0.0, -100762.0, "January shifted, Gregorian"},
                    DateCase{1, 1, 1, 0.0, -678577.0, "first day of the date range"},
                    DateCase{31, 12, 9999, 0.0, 2973483.0, "last day of the date range"},
                    DateCase{0, 0, 0, 0.0, -678975.0, "state before the first capture"},
                    DateCase{5, 5, 2018, 24.0, 58244.0, "hour 24 is the next day's 0h"},
                    DateCase{5, 5, 2018, 30.0, 58244.25, "hours are not reduced"}));

TEST(ModJulDatumTest, OutOfCalendarValuesFlowThrough) {
  EXPECT_EQ(ModJulDatum(0, 3, 2000, 0.0), ModJulDatum(29, 2, 2000, 0.0)) << "day 0";
  EXPECT_EQ(ModJulDatum(1, 13, 2000, 0.0), ModJulDatum(1, 1, 2001, 0.0)) << "month 13";
}

struct SiderealCase {
  double mjd;
  double longitude;
  double lst;
  const char* why;
};

class LokSternzeitTest : public testing::TestWithParam<SiderealCase> {};

TEST_P(LokSternzeitTest, GivesWorkedValue) {
  const SiderealCase& c = GetParam();
  EXPECT_NEAR(LokSternzeit(c.mjd, c.longitude), c.lst, kHours1e9) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, LokSternzeitTest,
    testing::Values(SiderealCase{51544.5, 0.0, 18.6973745574, "J2000.0 at Greenwich"},
                    SiderealCase{51544.5, 15.0, 17.6973745574, "east longitude subtracts"},
                    SiderealCase{51544.5, -15.0, 19.6973745574, "west longitude adds"},
                    SiderealCase{-10.25, 0.0, 21.0438556182, "negative MJD: ut is negative"}));

TEST(LokSternzeitTest, StaysInsideOneDayAcrossTheDateRange) {
  for (double mjd = ModJulDatum(1, 1, 1, 0.0); mjd <= ModJulDatum(31, 12, 9999, 0.0);
       mjd += 997.37) {
    for (double longitude : {-180.0, 0.0, 12.347317, 180.0}) {
      const double lst = LokSternzeit(mjd, longitude);
      ASSERT_GE(lst, 0.0) << mjd;
      ASSERT_LE(lst, 24.0) << mjd;
    }
  }
}

}  // namespace
