// PosFrac, ModJulDatum, its inverse CalendarDateOf and LokSternzeit against
// worked values and the calendar's awkward corners.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/ephemeris.h"

namespace {

using ephemeris::CalendarDateOf;
using ephemeris::LokSternzeit;
using ephemeris::ModJulDatum;
using ephemeris::PosFrac;

// Drives four calendar and sidereal-time functions with tables of inputs and expected results, one
// table per function, each row run as its own test. Whole-day and binary-fraction results are
// compared exactly, while hours recovered from an MJD and sidereal times get a tolerance. The two
// calendar directions are first checked separately against fixed numbers and then chained, date to
// MJD and back, so a matching error in both would still show up in the fixed tables. Loops over
// many dates then cover month ends, leap days and range limits that the tables leave out. No state
// passes from one test to another.
constexpr double kHours1e9 = 1e-9;  // worked values are given to 10 decimals
// A time of day read back from an MJD is as fine as the doubles near that MJD:
// 24 h times their spacing of 4.7e-10 days near 9999-12-31 (MJD 2973483).
constexpr double kHourFromMjd = 24.0 * 4.7e-10;

struct PosFracCase {
  double x;
  double expected;
  const char* why;
};

class PosFracTest : public testing::TestWithParam<PosFracCase> {};

// Exact comparison is deliberate, because the last rows differ by a single rounding step. The
// result range is closed at the top: adding 1 to -2^-54 lands halfway between 1 - 2^-53 and 1.0,
// and ties-to-even picks 1.0. Callers therefore cannot assume a fraction strictly below 1.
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

// The hour is a decimal number that may reach or pass 24. The expected mjd carries it as a
// fraction of a day, so 30 h on day 58243 adds 1.25 and gives 58244.25.
struct DateCase {
  int day, month, year;
  double hour;
  double mjd;
  const char* why;
};

class ModJulDatumTest : public testing::TestWithParam<DateCase> {};

// Equality without a tolerance works because the hours in the table are 0, 12, 24 and 30, whose
// day fractions are exact in binary. A row with, say, 1 h would need EXPECT_NEAR.
TEST_P(ModJulDatumTest, GivesWorkedValue) {
  const DateCase& c = GetParam();
  EXPECT_EQ(ModJulDatum(c.day, c.month, c.year, c.hour), c.mjd)
      << c.year << "-" << c.month << "-" << c.day << " h" << c.hour << ": " << c.why;
}

// The rows around October 1582 show that the mapping is not one-to-one: 4 October (Julian) and 14
// October (reckoned Gregorian) both give -100841. The two January rows lie 355 days apart, a
// 365-day year less the 10 dropped days, so they catch a calendar chosen from the wrong year once
// January has been shifted.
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

// Day 0 of March 2000 must give 51603, the same as 29 February, and month 13 must give 51910, the
// same as 1 January 2001. Adding range checks or clamping to ModJulDatum would break this.
TEST(ModJulDatumTest, OutOfCalendarValuesFlowThrough) {
  EXPECT_EQ(ModJulDatum(0, 3, 2000, 0.0), ModJulDatum(29, 2, 2000, 0.0)) << "day 0";
  EXPECT_EQ(ModJulDatum(1, 13, 2000, 0.0), ModJulDatum(1, 1, 2001, 0.0)) << "month 13";
}

struct InverseCase {
  double mjd;
  int day, month, year;
  double hour;
  const char* why;
};

class CalendarDateOfTest : public testing::TestWithParam<InverseCase> {};

TEST_P(CalendarDateOfTest, GivesTheDateModJulDatumReckonsIn) {
  const InverseCase& c = GetParam();
  const ephemeris::CalendarDate got = CalendarDateOf(c.mjd);
  EXPECT_EQ(got.day, c.day) << c.mjd << ": " << c.why;
  EXPECT_EQ(got.month, c.month) << c.mjd << ": " << c.why;
  EXPECT_EQ(got.year, c.year) << c.mjd << ": " << c.why;
  EXPECT_NEAR(got.hour, c.hour, kHourFromMjd) << c.mjd << ": " << c.why;
}

// MJDs of ModJulDatum's worked values above, and of dates counted by hand
// from them in the Julian calendar: 1500-03-01 lies 82 years with 20 leap days
// and 217 days before 1582-10-04 (-100841 - 30167), 1000-03-01 another 500
// years with 125 leap days before that, and 0001-01-01 (-678577) is 366 days
// of the leap year 0 and the 31 of December -1 after 1 December -1. 1500 and
// 1000 are leap years in the Julian calendar only.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CalendarDateOfTest,
    testing::Values(
        InverseCase{51544.5, 1, 1, 2000, 12.0, "J2000.0: noon"},
        InverseCase{0.0, 17, 11, 1858, 0.0, "MJD epoch"},
        InverseCase{-0.25, 16, 11, 1858, 18.0, "negative MJD: the day before, 18h"},
        InverseCase{58243.876990740741, 5, 5, 2018, 21.0 + 2.0 / 60.0 + 52.0 / 3600.0,
                    "the window's start values, 21:02:52"},
        InverseCase{51603.0, 29, 2, 2000, 0.0, "Gregorian leap day"},
        InverseCase{15078.0, 28, 2, 1900, 0.0, "1900 is no Gregorian leap year..."},
        InverseCase{15079.0, 1, 3, 1900, 0.0, "...so 1 March follows 28 February"},
        InverseCase{-100842.0, 3, 10, 1582, 0.0, "before the switch: Julian"},
        InverseCase{-100841.0, 4, 10, 1582, 0.0, "last Julian day"},
        InverseCase{-100839.75, 15, 10, 1582, 6.0, "first Gregorian day, 6h"},
        InverseCase{-100839.0, 16, 10, 1582, 0.0, "after the switch: Gregorian"},
        InverseCase{-100850.0, 25, 9, 1582, 0.0,
                    "1582-10-05, reckoned Gregorian, is the Julian 25 September"},
        InverseCase{-131010.0, 28, 2, 1500, 0.0, "1500-02-28..."},
        InverseCase{-131009.0, 29, 2, 1500, 0.0, "...whose next day is the Julian leap day"},
        InverseCase{-131008.0, 1, 3, 1500, 0.0, "1500-03-01"},
        InverseCase{-313634.0, 29, 2, 1000, 0.0, "Julian leap day of 1000"},
        InverseCase{-101117.0, 1, 1, 1582, 0.0, "January, Julian"},
        InverseCase{-100762.0, 1, 1, 1583, 0.0, "January, Gregorian"},
        InverseCase{-678577.0, 1, 1, 1, 0.0, "first day of the date range"},
        InverseCase{2973483.0, 31, 12, 9999, 0.0, "last day of the date range"},
        InverseCase{-678975.0, 30, 11, -1, 0.0,
                    "0.0.0, the state before the first capture: the day before 1 December -1"}));

// Every date that both calendars agree on comes back as it went in, with its
// time of day; the hour is formed as the compute command forms it.
TEST(CalendarDateOfTest, InvertsModJulDatum) {
  // The times sit at noon, 6 h, and one second either side of midnight, where a small loss of
  // precision would most easily change the date. Both days bordering the 1582 switch are included.
  const struct {
    int day, month, year, hour, minute, second;
  } rows[] = {{28, 2, 1500, 12, 0, 0}, {4, 10, 1582, 12, 0, 0},   {15, 10, 1582, 23, 59, 59},
              {31, 12, 1, 6, 0, 0},    {20, 3, 2021, 12, 0, 0},   {5, 5, 2018, 21, 2, 52},
              {29, 2, 1000, 0, 0, 1},  {31, 12, 9999, 23, 59, 59}};
  for (const auto& row : rows) {
    // The divisors are floating-point so that minutes and seconds are not lost to integer
    // division: 21:02:52 becomes 21.04777..., not 21.
    const double hour = row.hour + row.minute / 60.0 + row.second / 3600.0;
    const ephemeris::CalendarDate got =
        CalendarDateOf(ModJulDatum(row.day, row.month, row.year, hour));
    EXPECT_EQ(got.day, row.day) << row.year << "-" << row.month << "-" << row.day;
    EXPECT_EQ(got.month, row.month) << row.year << "-" << row.month << "-" << row.day;
    EXPECT_EQ(got.year, row.year) << row.year << "-" << row.month << "-" << row.day;
    EXPECT_NEAR(got.hour, hour, kHourFromMjd) << row.year << "-" << row.month << "-" << row.day;
  }
}

// Every day of years on both sides of the calendar switch, with their leap
// days and month ends, comes back as it went in.
TEST(CalendarDateOfTest, InvertsEveryDayOfTheYear) {
  // Splitting by whole years is enough, because the switch came in October 1582, after that year's
  // February. For example, 1500 gets 29 days in February by the Julian rule, 1900 gets 28, and
  // 2000 gets 29 because 400 divides it.
  const auto daysIn = [](int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool julian = year < 1583;
    const bool leap = year % 4 == 0 && (julian || year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
  };
  for (const int year : {1, 4, 1000, 1500, 1582, 1600, 1900, 2000, 2021, 9999}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= daysIn(month, year); ++day) {
        // These dates cannot survive the round trip: 5 October gives -100850, which CalendarDateOf
        // reads as 25 September.
        if (year == 1582 && month == 10 && day > 4 && day < 15) {
          continue;  // the days the switch left out
        }
        const ephemeris::CalendarDate got = CalendarDateOf(ModJulDatum(day, month, year, 0.0));
        // ASSERT ends the test at the first wrong day; otherwise one error could repeat for
        // thousands of dates.
        ASSERT_EQ(got.day, day) << year << "-" << month << "-" << day;
        ASSERT_EQ(got.month, month) << year << "-" << month << "-" << day;
        ASSERT_EQ(got.year, year) << year << "-" << month << "-" << day;
        // At 0 h the MJD is a whole number, which a double holds exactly, so the hour must come
        // back as exactly zero.
        ASSERT_EQ(got.hour, 0.0) << year << "-" << month << "-" << day;
      }
    }
  }
}

// Longitude is in degrees and lst in hours, so 15 degrees shift the result by one hour.
struct SiderealCase {
  double mjd;
  double longitude;
  double lst;
  const char* why;
};

class LokSternzeitTest : public testing::TestWithParam<SiderealCase> {};

// The difference is taken directly, not modulo 24 h. A new row whose expected time lies very close
// to 0 or 24 could fail although the two times are neighbours on the circle.
TEST_P(LokSternzeitTest, GivesWorkedValue) {
  const SiderealCase& c = GetParam();
  EXPECT_NEAR(LokSternzeit(c.mjd, c.longitude), c.lst, kHours1e9) << c.why;
}

// Worked values of the sidereal-time polynomial with the program's
// constants, evaluated in exact rational arithmetic and rounded to 10
// decimals.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, LokSternzeitTest,
    testing::Values(SiderealCase{51544.5, 0.0, 18.6973745574, "J2000.0 at Greenwich"},
                    SiderealCase{51544.5, 15.0, 17.6973745574, "east longitude subtracts"},
                    SiderealCase{51544.5, -15.0, 19.6973745574, "west longitude adds"},
                    SiderealCase{-10.25, 0.0, 21.0438556182, "negative MJD: ut is negative"},
                    SiderealCase{-678576.75, 13.4, 11.6752469794,
                                 "0001-01-01 6h: the day is cut toward zero, ut is -18 h"},
                    SiderealCase{2973483.25, -74.0, 17.8775632559,
                                 "9999-12-31 6h, far west: the century terms weigh most"}));

TEST(LokSternzeitTest, StaysInsideOneDayAcrossTheDateRange) {
  // The step is not a whole number of days, so the time of day changes along with the date. The
  // span of 3652060 days takes about 3660 steps.
  for (double mjd = ModJulDatum(1, 1, 1, 0.0); mjd <= ModJulDatum(31, 12, 9999, 0.0);
       mjd += 997.37) {
    for (double longitude : {-180.0, 0.0, 12.347317, 180.0}) {
      const double lst = LokSternzeit(mjd, longitude);
      ASSERT_GE(lst, 0.0) << mjd;
      // The upper bound is inclusive: a fraction of a turn may round to 1.0, as the PosFrac cases
      // show, and that corresponds to 24.0 h.
      ASSERT_LE(lst, 24.0) << mjd;
    }
  }
}

}  // namespace
