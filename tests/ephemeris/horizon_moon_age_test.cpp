// Hoehenwinkel and MondAlter against worked values, the zenith and nadir,
// and the moon age's wrap at the new moon.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/ephemeris.h"

namespace {

using ephemeris::Hoehenwinkel;
using ephemeris::MondAlter;

constexpr double kDegrees1e9 = 1e-9;
constexpr double kDays1e9 = 1e-9;
constexpr double kSynodicMonth = 29.530588;

struct AltitudeCase {
  double ra, dec, latitude, lst;
  double altitude;
  const char* why;
};

class HoehenwinkelTest : public testing::TestWithParam<AltitudeCase> {};

TEST_P(HoehenwinkelTest, GivesWorkedValue) {
  const AltitudeCase& c = GetParam();
  double altitude = 0.0;
  Hoehenwinkel(c.ra, c.dec, c.latitude, c.lst, altitude);
  EXPECT_NEAR(altitude, c.altitude, kDegrees1e9) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, HoehenwinkelTest,
    testing::Values(
        AltitudeCase{12.0, 0.0, 0.0, 12.0, 89.9999999997, "zenith, short of 90 by the cut degree"},
        AltitudeCase{0.0, 0.0, 0.0, 0.0, 89.9999999997, "zenith, all zero"},
        AltitudeCase{0.0, 23.44, 51.0, 0.0, 62.4399999997, "upper culmination"},
        AltitudeCase{5.0, 20.0, 51.1927, 5.0, 58.8072999997, "upper culmination at Leipzig"},
        AltitudeCase{0.0, -20.0, 51.1927, 12.0, -58.8072999997, "lower culmination"},
        AltitudeCase{0.0, 0.0, 51.1927, 6.0, -0.00000000018, "equator at 6 h: 90*k exceeds pi/2"},
        AltitudeCase{0.0, 0.0, 0.0, 12.0, -89.9999999997, "nadir"},
        AltitudeCase{3.0, 17.5, 90.0, 11.0, 17.5, "north pole: altitude is declination"},
        AltitudeCase{3.0, 17.5, -90.0, 11.0, -17.5, "south pole: altitude is minus declination"},
        AltitudeCase{2.0, 10.0, 51.0, 29.0, 34.972709099, "hour angle of 27 h, not reduced"},
        AltitudeCase{2.0, 10.0, 51.0, 5.0, 34.972709099, "the same hour angle less 24 h"},
        AltitudeCase{2.0, 10.0, 51.0, -19.0, 34.972709099, "negative hour angle"}));

TEST(HoehenwinkelTest, ZenithAndNadirRoundingNeverGiveNaN) {
  // Here s rounds to +-1.0000000000000002 before the clamp.
  const struct {
    double ra, dec, latitude, lst, altitude;
    const char* why;
  } rows[] = {{0.0, 22.0, 22.0, 0.0, 89.9999999997, "zenith"},
              {0.0, -22.0, 22.0, 12.0, -89.9999999997, "nadir"}};
  for (const auto& row : rows) {
    double altitude = 0.0;
    Hoehenwinkel(row.ra, row.dec, row.latitude, row.lst, altitude);
    EXPECT_FALSE(std::isnan(altitude)) << row.why;
    EXPECT_NEAR(altitude, row.altitude, kDegrees1e9) << row.why;
  }
}

struct AgeCase {
  double jd;
  double age;
  const char* why;
};

class MondAlterTest : public testing::TestWithParam<AgeCase> {};

TEST_P(MondAlterTest, GivesWorkedValue) {
  const AgeCase& c = GetParam();
  double age = -1.0;
  MondAlter(c.jd, age);
  EXPECT_NEAR(age, c.age, kDays1e9) << c.why;
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, MondAlterTest,
                         testing::Values(AgeCase{2451545.0, 24.4614979600, "J2000.0"},
                                         AgeCase{2459524.0, 0.6721499597, "2021-11-05 12h"},
                                         AgeCase{1721025.5, 3.1168539599,
                                                 "state before the first capture"}));

TEST(MondAlterTest, NewMoonWrapsOnceAndStaysInRange) {
  // q = 0.33 exactly: f - 0.33 is zero and the age is 0, not a lunation.
  double age = -1.0;
  MondAlter(0.33 * kSynodicMonth - 0.5, age);
  EXPECT_EQ(age, 0.0);
  // Just before a mean new moon the age is just below one lunation.
  MondAlter(2451550.06909 - 1e-4, age);
  EXPECT_GT(age, kSynodicMonth - 1e-3);
  EXPECT_LE(age, kSynodicMonth);
  // A few hours after it the age is small and positive.
  MondAlter(2451550.06909 + 0.25, age);
  EXPECT_NEAR(age, 0.25, 1e-4);
}

struct IlluminationCase {
  double sunRa, sunDec, moonRa, moonDec;
  double fraction;
  double tolerance;
  const char* why;
};

class MoonLitFractionTest : public testing::TestWithParam<IlluminationCase> {};

TEST_P(MoonLitFractionTest, GivesTheLitFraction) {
  const IlluminationCase& c = GetParam();
  const double k = ephemeris::MoonLitFraction(c.sunRa, c.sunDec, c.moonRa, c.moonDec);
  EXPECT_NEAR(k, c.fraction, c.tolerance) << c.why;
  EXPECT_GE(k, 0.0) << c.why;
  EXPECT_LE(k, 1.0) << c.why;
}

// Geometric cases (sun and moon on the equator or at the same place), and
// positions from the program's own calculations for Leipzig: 2021-11-05 12h
// (0.67 days after new moon), 2018-05-05 21:02:52 (the window's start
// values, 20.4 days, waning gibbous) and 2021-11-19 12h (14.7 days, the full
// moon of that month).
INSTANTIATE_TEST_SUITE_P(
    Cases, MoonLitFractionTest,
    testing::Values(
        IlluminationCase{6.0, 0.0, 6.0, 0.0, 0.0, 1e-15, "new moon: same place as the sun"},
        IlluminationCase{6.0, 23.44, 6.0, 23.44, 0.0, 1e-15, "same place off the equator"},
        IlluminationCase{6.0, 87.5, 6.0, 87.5, 0.0, 0.0, "same place, cos psi rounds past +1"},
        IlluminationCase{6.0, 87.5, 18.0, -87.5, 1.0, 0.0, "opposite points, cos psi past -1"},
        IlluminationCase{0.0, 0.0, 12.0, 0.0, 1.0, 1e-15, "full moon: opposite the sun"},
        IlluminationCase{3.0, 10.0, 15.0, -10.0, 1.0, 1e-15, "opposite points off the equator"},
        IlluminationCase{0.0, 0.0, 6.0, 0.0, 0.5, 1e-15, "first quarter: 90 degrees east"},
        IlluminationCase{18.0, 0.0, 12.0, 0.0, 0.5, 1e-15, "last quarter: 90 degrees west"},
        IlluminationCase{0.0, 0.0, 0.0, 90.0, 0.5, 1e-15, "moon at the pole: 90 degrees away"},
        IlluminationCase{14.7231162373, -15.8313411906, 15.3129046663, -17.3580872281, 0.005640,
                         1e-6, "2021-11-05 12h, just after new moon"},
        IlluminationCase{2.8573015685, 16.4311507267, 19.5160708017, -20.1806101254, 0.703622, 1e-6,
                         "2018-05-05 21:02:52, waning gibbous"},
        IlluminationCase{15.6736694402, -19.5755908612, 3.7705981833, 19.6089730496, 0.999857, 1e-6,
                         "2021-11-19 12h, full moon"}));

}  // namespace
