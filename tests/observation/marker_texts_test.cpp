// The words for the chart markers: the sky dial's bodies, the moon-age
// marker and the day-arc dots, with the calculation they come from, every
// date in the calendar the calculation reckons in.
#include <gtest/gtest.h>

#include <string>

#include "observation/compute.h"
#include "observation/day_arc.h"
#include "observation/marker_texts.h"
#include "observation/time_capture.h"
#include "tests/support/start_moment.h"

namespace {

using namespace observation;

// One row for BodyPositionText: its arguments in call order, then the whole expected text and the
// reason shown when the row fails. Right ascension is in hours and declination in degrees. The
// minutes are cut but the declination is rounded: 2.8573015685 h leaves 0.8573 * 60 = 51.4, read
// as 51 min, while 16.4311507267 becomes +16,4°.
struct BodyCase {
  const char* name;
  double ra, dec;
  const char* decimalSeparator;
  const char* text;
  const char* why;
};

// The fixture holds no state of its own; it only lets TEST_P run once for each row.
class BodyPositionTextTest : public testing::TestWithParam<BodyCase> {};

// The text is compared whole, so spaces, units, sign and separator are pinned down together with
// the numbers.
TEST_P(BodyPositionTextTest, ReadsRightAscensionAndDeclination) {
  const BodyCase& c = GetParam();
  EXPECT_EQ(BodyPositionText(c.name, c.ra, c.dec, c.decimalSeparator), c.text) << c.why;
}

// Positions of the window's start values (2018-05-05 21:02:52, Leipzig).
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyPositionTextTest,
    testing::Values(
        BodyCase{"Sonne", 2.8573015685, 16.4311507267, ",",
                 "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°", "start values, sun"},
        BodyCase{"Mond", 19.5160708017, -20.1806101254, ",",
                 "Mond: Rektaszension 19 h 30 min, Deklination -20,2°",
                 "negative declination; 30.96 min cut to 30"},
        BodyCase{"Sonne", 0.0066421750, 0.0431964052, ",",
                 "Sonne: Rektaszension 0 h 00 min, Deklination 0,0°",
                 "equinox: minutes with two digits, a declination that rounds to 0 has no sign"},
        BodyCase{"Mond", 23.9999, -0.05, ".", "Mond: Rektaszension 23 h 59 min, Deklination -0.1°",
                 "never 60 minutes; English separator; -0.05 rounds away from 0"},
        BodyCase{"Sonne", 10.25, 10.0, ",", "Sonne: Rektaszension 10 h 15 min, Deklination +10,0°",
                 "two-digit minutes take no leading zero"},
        BodyCase{"Mond", 4.0 + 10.0 / 60.0, 0.0, ",",
                 "Mond: Rektaszension 4 h 10 min, Deklination 0,0°",
                 "exactly ten minutes take no leading zero"}));

// One state runs through all the steps, so each new calculation has to replace the moment and the
// city left by the one before. Compute works on the moment stored in b and therefore has to follow
// CaptureTime.
TEST(MarkerTextsTest, SourceNamesDateTimeAndCity) {
  Beobachtung b;
  EXPECT_EQ(CalculationSource(b), "17.11.1858 0:00:00") << "no calculation: MJD 0";
  CaptureTime(b, testsupport::kStartMoment);
  Compute(b, {"Leipzig", true, ","});
  EXPECT_EQ(CalculationSource(b), "5.5.2018 21:02:52, Leipzig")
      << "the MJD gives back 21:02:51.99999997: rounded, not cut";
  CaptureTime(b, {1, 1, 1, 9, 5, 3, 0});
  // Leipzig is still the city of the previous calculation here. The empty text has to replace it,
  // or the source would end in ", Leipzig".
  Compute(b, {"", true, ","});
  EXPECT_EQ(CalculationSource(b), "1.1.1 9:05:03") << "the empty list item names no city";
  CaptureTime(b, {9999, 12, 31, 23, 59, 59, 0});
  Compute(b, {"Paris", true, ","});
  EXPECT_EQ(CalculationSource(b), "31.12.9999 23:59:59, Paris") << "the last second";
  // The day value is set by hand, without a new capture. The last captured date is 31.12.9999, so
  // the answer 21.3.2021 shows that date and time are worked out from MJD, while Paris stays from
  // the last Compute. Rounding to whole seconds has to carry through minutes and hours into the
  // day, up to 59294.0.
  b.MJD = 59293.99999999999;
  EXPECT_EQ(CalculationSource(b), "21.3.2021 0:00:00, Paris")
      << "a microsecond before midnight is the next day's midnight, never 24:00:00";
  CaptureTime(b, {2018, 5, 5, 21, 10, 10, 0});
  Compute(b, {"Leipzig", true, ","});
  EXPECT_EQ(CalculationSource(b), "5.5.2018 21:10:10, Leipzig")
      << "ten minutes and seconds take no leading zero";
  // A date that neither calendar has is named as the day it was reckoned as:
  // 1582-10-10, reckoned Gregorian, is the Julian 30 September.
  CaptureTime(b, {1582, 10, 10, 12, 0, 0, 0});
  Compute(b, {"Rostock", true, ","});
  EXPECT_EQ(CalculationSource(b), "30.9.1582 12:00:00, Rostock");
}

// The words of every marker for the window's start values (2018-05-05
// 21:02:52, Leipzig) and of the day arc for Leipzig at the March equinox
// (2021-03-20 12:00), as the charts show them.
TEST(MarkerTextsTest, EveryChartsMarkersForOneCalculation) {
  // Both moments are checked on the same state, so the second calculation also shows that nothing
  // of the first remains in the texts.
  Beobachtung b;
  CaptureTime(b, testsupport::kStartMoment);
  Compute(b, {"Leipzig", true, ","});
  // The right ascensions are passed beside b, but the declinations are not: the +16,4° and -20,2°
  // expected below match the DecSonne and DecMond that Compute leaves in b, about 16.43 and
  // -20.18.
  const SkyDialTexts dial = SkyDialMarkerTexts(b, b.RaSonne, b.RaMond, ",");
  EXPECT_EQ(dial.sun, "Sonne: Rektaszension 2 h 51 min, Deklination +16,4°");
  EXPECT_EQ(dial.moon, "Mond: Rektaszension 19 h 30 min, Deklination -20,2°");
  EXPECT_EQ(dial.source, "5.5.2018 21:02:52, Leipzig");
  // Only the age is passed. The lit share of 70 % has to be worked out from b, so this line also
  // ties the marker to the calculation and not just to the wording.
  EXPECT_EQ(MoonRingMarkerText(b, b.Mondalter, ","),
            "Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet");

  // The arc needs a finished calculation, since it starts from the MJD and the place in b.
  // ComputeDayArc overwrites LST in b but leaves MJD alone, so the date of the curve can still be
  // read from the same state.
  CaptureTime(b, {2021, 3, 20, 12, 0, 0, 0});
  Compute(b, {"Leipzig", true, ","});
  // The altitudes agree with the rows the dots are painted on (195 minus the
  // altitude, cut): 232, 156, 228, 232 and 233.
  const DayArcTexts arc = DayArcMarkerTexts(b, ComputeDayArc(b), ",");
  // Index 24 is the same clock hour as index 0, yet it reads -37,5° instead of -37,3°. The sun's
  // position is held for the whole curve while sidereal time gains about four minutes on the clock
  // in 24 hours, so the sun stands slightly further along its circle.
  EXPECT_EQ(arc.hours[0], "0 h: Sonnenhöhe -37,3°");
  EXPECT_EQ(arc.hours[13], "13 h: Sonnenhöhe +38,8°");
  EXPECT_EQ(arc.hours[23], "23 h: Sonnenhöhe -33,3°");
  EXPECT_EQ(arc.hours[24], "0 h (+1 Tag): Sonnenhöhe -37,5°");
  EXPECT_EQ(arc.hours[25], "1 h (+1 Tag): Sonnenhöhe -38,8°");
  EXPECT_EQ(arc.source, "Leipzig, 20.3.2021");
}

// One row for MoonAgeText: the age in days, the lit part as a fraction from 0 to 1, then the text
// and the reason. The text gives the fraction in whole percent, so 0.005640 is 0.564 % and reads 1
// %.
struct AgeCase {
  double age;
  double litFraction;
  const char* text;
  const char* why;
};

class MoonAgeTextTest : public testing::TestWithParam<AgeCase> {};

// The phase name follows from the age alone and the percentage from the fraction alone; the rows
// need not pair them exactly. The age is taken in eighths of a 29.530588-day month and rounded to
// the nearest: 14.0 days is 14.0 * 8 / 29.530588 = 3.79, so index 4, the full moon.
TEST_P(MoonAgeTextTest, NamesTheNearestPhase) {
  const AgeCase& c = GetParam();
  EXPECT_EQ(MoonAgeText(c.age, c.litFraction, ","), c.text) << c.why;
}

// The lit fractions are those of the program's calculations for these ages.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoonAgeTextTest,
    testing::Values(AgeCase{0.6721499596533475, 0.005640,
                            "Mondalter 0,7 Tage: Neumond, 1 % beleuchtet",
                            "2021-11-05 12h, new moon"},
                    AgeCase{14.67215, 0.999857, "Mondalter 14,7 Tage: Vollmond, 100 % beleuchtet",
                            "2021-11-19 12h, full moon"},
                    AgeCase{20.395013, 0.703622,
                            "Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet",
                            "start values: 5.53 eighths of a month is nearest the last quarter"},
                    AgeCase{14.0, 0.9945, "Mondalter 14,0 Tage: Vollmond, 99 % beleuchtet",
                            "99.45 % rounds to the nearest whole percent, down"},
                    AgeCase{1.8456, 0.03, "Mondalter 1,8 Tage: Neumond, 3 % beleuchtet",
                            "just below half an eighth (1.8457 days): still the new moon"},
                    AgeCase{1.85, 0.03, "Mondalter 1,9 Tage: zunehmende Sichel, 3 % beleuchtet",
                            "just above half an eighth: the waxing crescent"},
                    AgeCase{29.530588, 0.0, "Mondalter 29,5 Tage: Neumond, 0 % beleuchtet",
                            "a whole month: index 8 wraps to the new moon"}));

// Each age is the exact middle of its phase, as far as possible from the limits at half an eighth;
// the rows above cover a limit and the wrap at a whole month.
TEST(MarkerTextsTest, PhaseNamesGoRoundTheRing) {
  // The order is the rule under test: the position in the array is the number of eighths since new
  // moon. Index 5, for example, is 18.46 days and must be the waning moon.
  const char* names[] = {"Neumond",  "zunehmende Sichel", "erstes Viertel",  "zunehmender Mond",
                         "Vollmond", "abnehmender Mond",  "letztes Viertel", "abnehmende Sichel"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(PhaseName(29.530588 * i / 8.0), names[i]) << i;
  }
}

// The hour is passed as a clock hour together with a flag for the next day, so a caller has to
// split the running index first: index 24 becomes hour 0 with true, index 26 becomes hour 2 with
// true.
TEST(MarkerTextsTest, DayArcDotsNameTheirHour) {
  EXPECT_EQ(DayArcHourText(13, false, 38.8456, ","), "13 h: Sonnenhöhe +38,8°");
  EXPECT_EQ(DayArcHourText(0, false, -37.04, ","), "0 h: Sonnenhöhe -37,0°");
  EXPECT_EQ(DayArcHourText(23, false, -32.96, ","), "23 h: Sonnenhöhe -33,0°");
  EXPECT_EQ(DayArcHourText(0, true, -37.2, ","), "0 h (+1 Tag): Sonnenhöhe -37,2°");
  EXPECT_EQ(DayArcHourText(2, true, 5.25, "."), "2 h (+1 Tag): Sonnenhöhe +5.2°")
      << "5.25 is 5.2499... as a double";
}

// One row for the date of the curve, which can differ from the captured date. Cutting toward zero
// moves a negative day value with a fraction forward: 1582-10-04 12:00 is MJD -100840.5, cut to
// -100840, which is 1582-10-15. At 0:00 the value is the whole number -100841 and the date stays.
struct CurveDateCase {
  Moment when;
  const char* city;
  const char* text;
  const char* why;
};

class DayArcSourceTest : public testing::TestWithParam<CurveDateCase> {};

// The date is checked twice, by itself and as the source of the full set of texts, so that the two
// cannot drift apart. The next-day mark counts from the curve's own midnight and not from the
// captured date, so it must begin at index 24 even where the curve has already moved on a day.
TEST_P(DayArcSourceTest, DatesTheCurveByItsMidnight) {
  const CurveDateCase& c = GetParam();
  Beobachtung b;
  CaptureTime(b, c.when);
  Compute(b, {c.city, true, ","});
  EXPECT_EQ(DayArcSource(b), c.text) << c.why;
  const DayArcTexts texts = DayArcMarkerTexts(b, ComputeDayArc(b), ",");
  EXPECT_EQ(texts.source, c.text) << c.why;
  EXPECT_EQ(texts.hours[23].find("(+1 Tag)"), std::string::npos) << c.why;
  EXPECT_NE(texts.hours[24].find("(+1 Tag)"), std::string::npos) << c.why;
}

// Before MJD 0 (1858-11-17) a time of day after 0 h starts the curve at the
// next midnight, the next day in the calendar the curve is reckoned in:
// Julian up to 1582-10-04, Gregorian from 1582-10-15 on (1500 and 1000 are
// Julian leap years). The dates in brackets are what the caption said while
// it counted the next day in the Gregorian calendar.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayArcSourceTest,
    testing::Values(
        CurveDateCase{{2021, 3, 20, 12, 0, 0, 0},
                      "Leipzig",
                      "Leipzig, 20.3.2021",
                      "after MJD 0: the captured date"},
        CurveDateCase{{1858, 11, 16, 18, 0, 0, 0},
                      "Paris",
                      "Paris, 17.11.1858",
                      "MJD -0.25 cut toward zero starts at the next midnight"},
        CurveDateCase{
            {1858, 11, 16, 0, 0, 0, 0}, "Berlin", "Berlin, 16.11.1858", "0:00 starts at that date"},
        CurveDateCase{
            {1, 12, 31, 6, 0, 0, 0}, "", "1.1.2", "the year's last day rolls into the next year"},
        CurveDateCase{{1582, 10, 3, 12, 0, 0, 0},
                      "Leipzig",
                      "Leipzig, 4.10.1582",
                      "before the switch: the last Julian day"},
        CurveDateCase{{1582, 10, 4, 12, 0, 0, 0},
                      "Leipzig",
                      "Leipzig, 15.10.1582",
                      "across the switch (was 5.10.1582)"},
        CurveDateCase{{1582, 10, 4, 0, 0, 0, 0},
                      "Leipzig",
                      "Leipzig, 4.10.1582",
                      "the last Julian day at 0:00"},
        CurveDateCase{{1582, 10, 15, 12, 0, 0, 0},
                      "Leipzig",
                      "Leipzig, 16.10.1582",
                      "after the switch: Gregorian"},
        CurveDateCase{
            {1582, 10, 10, 12, 0, 0, 0},
            "Leipzig",
            "Leipzig, 1.10.1582",
            "1582-10-10, reckoned Gregorian, is the Julian 30 September (was 11.10.1582)"},
        CurveDateCase{{1500, 2, 28, 12, 0, 0, 0},
                      "Dresden",
                      "Dresden, 29.2.1500",
                      "the Julian leap day (was 1.3.1500)"},
        CurveDateCase{{1000, 2, 28, 12, 0, 0, 0},
                      "Berlin",
                      "Berlin, 29.2.1000",
                      "the Julian leap day (was 1.3.1000)"},
        CurveDateCase{{1000, 2, 29, 12, 0, 0, 0},
                      "Berlin",
                      "Berlin, 1.3.1000",
                      "from the leap day into March"}));

// Without a calculation there is no city either, so the date stands alone, without the leading
// name and comma.
TEST(MarkerTextsTest, DayArcBeforeAnyCalculationIsDatedMjdZero) {
  const Beobachtung b;
  EXPECT_EQ(DayArcSource(b), "17.11.1858");
}

}  // namespace
