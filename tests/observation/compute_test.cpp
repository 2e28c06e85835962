// The compute command's stages: read-out texts for worked cases, the fixed
// sidereal-time corrections, the city lookup and the result summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "observation/cities.h"
#include "observation/compute.h"
#include "observation/summary.h"
#include "observation/time_capture.h"
#include "tests/support/read_out_cases.h"
#include "tests/support/start_moment.h"

namespace {

using namespace observation;

using ReadOuts = ReadOuts;

// One calculation as the window runs it, under a German locale.
ReadOuts Compute(Beobachtung& b, std::string_view city, bool winterTime) {
  return Compute(b, {city, winterTime, ","});
}

class ComputeTest : public testing::TestWithParam<testsupport::ReadOutCase> {};

TEST_P(ComputeTest, GivesTheReadOuts) {
  const testsupport::ReadOutCase& c = GetParam();
  Beobachtung b;
  if (c.captured) {
    CaptureTime(b, c.when);
  }
  const ReadOuts got = Compute(b, "Leipzig", c.winterTime);
  const ReadOuts& want = c.expected;
  // An empty expectation means the case does not pin that text down.
  auto expectText = [&](const std::string& text, const std::string& wanted) {
    if (!wanted.empty()) {
      EXPECT_EQ(text, wanted) << c.why;
    }
  };
  expectText(got.jd, want.jd);
  expectText(got.lst, want.lst);
  expectText(got.matrixLabel, want.matrixLabel);
  expectText(got.sunAltitude, want.sunAltitude);
  expectText(got.moonAltitude, want.moonAltitude);
  expectText(got.date, want.date);
  expectText(got.time, want.time);
  expectText(got.moonAge, want.moonAge);
}

INSTANTIATE_TEST_SUITE_P(Leipzig, ComputeTest, testing::ValuesIn(testsupport::kReadOutCases));

// Before the first capture and calculation every field is zero, as the
// charts read the state when one of their buttons is pressed first: MJD 0
// (1858-11-17 0 h) at the equator at Greenwich, no moon age, no marker.
TEST(ComputeTest, StateBeforeAnyCapture) {
  const Beobachtung b;
  for (const double value : {b.T, b.RaSonne, b.DecSonne, b.RaMond, b.DecMond, b.JD, b.Laenge,
                             b.Breite, b.MJD, b.LST, b.LetzteHoehe, b.Mondalter}) {
    EXPECT_EQ(value, 0.0);
  }
  for (const int value : {b.MarkX, b.MarkY, b.MondalterTage, int{b.Stunde}, int{b.Minute},
                          int{b.Sekunde}, int{b.MSek}, int{b.Tag}, int{b.Monat}, int{b.Jahr}}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_TRUE(b.OrtName.empty());
  EXPECT_FALSE(b.TbGesichert);
  EXPECT_FALSE(b.TkGesichert);
}

TEST(ComputeTest, StateAfterTheStartValues) {
  Beobachtung b;
  CaptureTime(b, testsupport::kStartMoment);
  Compute(b, "Leipzig", true);
  EXPECT_NEAR(b.MJD, 58243.876990740, 1e-8);
  EXPECT_NEAR(b.RaSonne, 2.857, 1e-3);
  EXPECT_NEAR(b.DecSonne, 16.43, 1e-2);
  EXPECT_NEAR(b.RaMond, 19.516, 1e-3);
  EXPECT_NEAR(b.DecMond, -20.18, 1e-2);
  EXPECT_NEAR(b.LetzteHoehe, -31.74, 1e-2) << "the moon's altitude, not the sun's";
  EXPECT_NEAR(b.Mondalter, 20.395, 1e-3);
  EXPECT_EQ(b.MondalterTage, 20);
  EXPECT_EQ(b.MSek, 91);
}

TEST(ComputeTest, TwoRunsWithoutNewCaptureAgree) {
  Beobachtung b;
  CaptureTime(b, testsupport::kStartMoment);
  const ReadOuts first = Compute(b, "Leipzig", true);
  const ReadOuts second = Compute(b, "Leipzig", true);
  EXPECT_EQ(first.jd, second.jd);
  EXPECT_EQ(first.lst, second.lst);
  EXPECT_EQ(first.sunAltitude, second.sunAltitude);
  EXPECT_EQ(first.moonAltitude, second.moonAltitude);
  EXPECT_EQ(first.moonAge, second.moonAge);
}

TEST(SiderealTimeTextsTest, MinutesAlwaysTwoDigitsNeverSixty) {
  struct Row {
    double lst;  // corrected sidereal time, hours
    const char* lstText;
    const char* siderealText;
  };
  for (const Row& row : {Row{11.0 + 5.5 / 60.0, "LST: 11:05", "Sternzeit : 11:05"},
                         Row{0.105, "LST: 0:06", "Sternzeit : 0:06"},
                         Row{10.0 / 60.0, "LST: 0:10", "Sternzeit : 0:10"},
                         Row{13.0 + 59.99 / 60.0, "LST: 13:59", "Sternzeit : 13:59"},
                         Row{1e-9, "LST: 0:00", "Sternzeit : 0:00"},
                         Row{23.999999, "LST: 23:59", "Sternzeit : 23:59"}}) {
    const SiderealTimeTexts got = SiderealTimeTextsOf(row.lst);
    EXPECT_EQ(got.lst, row.lstText) << row.lst;
    EXPECT_EQ(got.matrixLabel, row.siderealText) << row.lst;
  }
}

TEST(SiderealTimeTextsTest, CorrectedTimeStaysWithinTheDay) {
  // Both time zones at every minute of a day: the corrected sidereal time is
  // always taken into [0, 24), also where the corrections cross 0 h or 24 h.
  for (bool winterTime : {true, false}) {
    for (int minute = 0; minute < 24 * 60; ++minute) {
      Beobachtung b;
      CaptureTime(b, {2018, 5, 6, minute / 60, minute % 60, 0, 0});
      Compute(b, "Leipzig", winterTime);
      ASSERT_GE(b.LST, 0.0) << minute << " winterTime=" << winterTime;
      ASSERT_LT(b.LST, 24.0) << minute << " winterTime=" << winterTime;
    }
  }
}

// Every entry of the location table is found by its name, with its own
// coordinates: the last match does not win over an earlier one, and no entry
// is shadowed by another of the same name.
TEST(OrtsKoordinatenTest, EveryEntryIsFoundWithItsOwnCoordinates) {
  for (const City& city : kCities) {
    std::string name = "vorher";
    double longitude = -1.0, latitude = -1.0;
    OrtsKoordinaten(city.name, name, longitude, latitude);
    EXPECT_EQ(name, city.name);
    EXPECT_EQ(longitude, city.longitude) << city.name;
    EXPECT_EQ(latitude, city.latitude) << city.name;
  }
}

// Every city against an atlas, not against the table: the city centres to the
// nearest arc minute. Paris, Moskau and Kapstadt are given at their centres
// and must match to the arc minute. The other table points lie up to 11' from
// the centre (Leipzig's 9' south of it, Schkeuditz's 11' east), so they are
// held to a quarter degree; a coordinate that is lost (0), has the wrong sign,
// or belongs to another city is still degrees away (the one nearest to 0,
// Nairobi's latitude, is 1.3 degrees).
TEST(OrtsKoordinatenTest, CitiesLieWhereAnAtlasPutsThem) {
  constexpr double kArcMinute = 1.0 / 60.0;
  constexpr double kQuarterDegree = 0.25;
  auto dms = [](double grad, double minutes) { return grad + minutes / 60.0; };
  const struct {
    const char* city;
    double longitude;  // east positive
    double latitude;   // north positive
    double tolerance;
  } atlas[] = {{"Paris", dms(2, 21), dms(48, 51), kArcMinute},
               {"Moskau", dms(37, 37), dms(55, 45), kArcMinute},
               {"Kapstadt", dms(18, 25), -dms(33, 55), kArcMinute},
               {"Leipzig", dms(12, 23), dms(51, 20), kQuarterDegree},
               {"Schkeuditz", dms(12, 13), dms(51, 24), kQuarterDegree},
               {"Dresden", dms(13, 44), dms(51, 3), kQuarterDegree},
               {"Rostock", dms(12, 8), dms(54, 5), kQuarterDegree},
               {"Berlin", dms(13, 24), dms(52, 31), kQuarterDegree},
               {"München", dms(11, 35), dms(48, 8), kQuarterDegree},
               {"Nairobi", dms(36, 49), -dms(1, 17), kQuarterDegree},
               {"Nordkap", dms(25, 47), dms(71, 10), kQuarterDegree}};
  static_assert(std::size(atlas) == kCities.size(), "one atlas row for every city");
  for (const auto& row : atlas) {
    std::string name;
    double longitude = 0.0, latitude = 0.0;
    OrtsKoordinaten(row.city, name, longitude, latitude);
    EXPECT_NEAR(longitude, row.longitude, row.tolerance) << row.city;
    EXPECT_NEAR(latitude, row.latitude, row.tolerance) << row.city;
  }
}

TEST(OrtsKoordinatenTest, UnknownTextKeepsThePreviousCoordinates) {
  for (const char* text : {"", "leipzig", "Leipzig ", "MÜNCHEN"}) {
    std::string name = "Leipzig";
    double longitude = 12.5, latitude = 51.5;
    OrtsKoordinaten(text, name, longitude, latitude);
    EXPECT_EQ(name, text) << "the chosen text is kept whatever it is";
    EXPECT_EQ(longitude, 12.5) << text;
    EXPECT_EQ(latitude, 51.5) << text;
  }
}

// Every city has a name of its own: a chosen item finds one entry or none.
// (The window test walks the window's list against the table.)
TEST(OrtsKoordinatenTest, EachCityOnceByName) {
  for (const City& city : kCities) {
    EXPECT_FALSE(city.name.empty());
    EXPECT_EQ(std::count_if(kCities.begin(), kCities.end(),
                            [&city](const City& other) { return other.name == city.name; }),
              1)
        << city.name;
  }
}

TEST(SummaryTextsTest, WholeDaysOfTheMoonAge) {
  for (const auto& [alter, text] :
       {std::pair{29.5, "Mondalter: 29"}, {0.98, "Mondalter: 0"}, {20.395, "Mondalter: 20"}}) {
    Beobachtung b;
    b.Mondalter = alter;
    EXPECT_EQ(MakeSummaryTexts(b).moonAge, text);
  }
}

}  // namespace
