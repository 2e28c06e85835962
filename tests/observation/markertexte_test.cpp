// The words for the chart markers: the sky dial's bodies, the moon-age
// marker and the day-arc dots, with the calculation they come from.
#include <gtest/gtest.h>

#include <string>

#include "observation/berechnung.h"
#include "observation/markertexte.h"
#include "observation/zeiterfassung.h"

namespace {

using namespace observation;

// One row for HimmelskoerperText, with right ascension in hours and declination in degrees. The
// anonymous namespace keeps this type local to the file; marker_texts_test.cpp has a BodyCase too,
// and the two must not meet at link time.
struct BodyCase {
  const char* name;
  double ra, dec;
  const char* separator;
  const char* text;
  const char* why;
};

class HimmelskoerperTextTest : public testing::TestWithParam<BodyCase> {};

// The decimal separator is an argument and not taken from the system, so the rows give the same
// result under any locale settings of the test machine.
TEST_P(HimmelskoerperTextTest, ReadsRightAscensionAndDeclination) {
  const BodyCase& c = GetParam();
  EXPECT_EQ(HimmelskoerperText(c.name, c.ra, c.dec, c.separator), c.text) << c.why;
}

// Positions of the window's start values (2018-05-05 21:02:52, Leipzig).
INSTANTIATE_TEST_SUITE_P(
    Cases, HimmelskoerperTextTest,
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
                 "never 60 minutes; English separator; -0.05 rounds away from 0"}));

// The untouched state prints its zero day, month and year as they stand, unlike CalculationSource,
// which names the day of MJD 0. Minutes and seconds are padded to two digits while day, month,
// year and hour are not, and the 91 ms of the first capture do not appear.
TEST(MarkertexteTest, HerkunftNamesDateTimeAndCity) {
  Beobachtung b;
  EXPECT_EQ(BerechnungsHerkunft(b), "0.0.0 0:00:00") << "no capture, no calculation";
  Zeituebernahme(b, {2018, 5, 5, 21, 2, 52, 91});
  Berechne(b, {"Leipzig", true, ","});
  EXPECT_EQ(BerechnungsHerkunft(b), "5.5.2018 21:02:52, Leipzig");
  Zeituebernahme(b, {1, 1, 1, 9, 5, 3, 0});
  Berechne(b, {"", true, ","});
  EXPECT_EQ(BerechnungsHerkunft(b), "1.1.1 9:05:03") << "the empty list item names no city";
}

// One row for MondalterText: the age in days and beleuchtung as a fraction from 0 to 1, which the
// text shows in whole percent.
struct AgeCase {
  double age;
  double beleuchtung;
  const char* text;
  const char* why;
};

class MondalterTextTest : public testing::TestWithParam<AgeCase> {};

// The nearest eighth of the month chooses the name. The limit between the first two names is
// 29.530588 / 16 = 1.8457 days, which is why two rows sit at 1.8456 and 1.85 with the same lit
// fraction.
TEST_P(MondalterTextTest, NamesTheNearestPhase) {
  const AgeCase& c = GetParam();
  EXPECT_EQ(MondalterText(c.age, c.beleuchtung, ","), c.text) << c.why;
}

// The lit fractions are those of the program's calculations for these ages.
INSTANTIATE_TEST_SUITE_P(
    Cases, MondalterTextTest,
    testing::Values(AgeCase{0.6721499596533475, 0.005640,
                            "Mondalter 0,7 Tage: Neumond, 1 % beleuchtet",
                            "2021-11-05 12h, new moon"},
                    AgeCase{14.67215, 0.999857, "Mondalter 14,7 Tage: Vollmond, 100 % beleuchtet",
                            "2021-11-19 12h, full moon"},
                    AgeCase{20.395013, 0.703622,
                            "Mondalter 20,4 Tage: letztes Viertel, 70 % beleuchtet",
                            "start values: 5.53 eighths of a month is nearest the last quarter"},
                    AgeCase{1.8456, 0.03, "Mondalter 1,8 Tage: Neumond, 3 % beleuchtet",
                            "just below half an eighth (1.8457 days): still the new moon"},
                    AgeCase{1.85, 0.03, "Mondalter 1,9 Tage: zunehmende Sichel, 3 % beleuchtet",
                            "just above half an eighth: the waxing crescent"},
                    AgeCase{29.530588, 0.0, "Mondalter 29,5 Tage: Neumond, 0 % beleuchtet",
                            "a whole month: index 8 wraps to the new moon"}));

TEST(MarkertexteTest, PhaseNamesGoRoundTheRing) {
  // The array index is the number of eighths of a month since new moon, so the order of the names
  // must not change.
  const char* names[] = {"Neumond",  "zunehmende Sichel", "erstes Viertel",  "zunehmender Mond",
                         "Vollmond", "abnehmender Mond",  "letztes Viertel", "abnehmende Sichel"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(PhasenName(29.530588 * i / 8.0), names[i]) << i;
  }
}

// TagbogenText takes the running hour of the curve, not a clock hour. From 24 on it subtracts 24
// and adds the next-day mark: 26 reads 2 h (+1 Tag). DayArcHourText is given the two parts
// separately instead.
TEST(MarkertexteTest, DayArcDotsNameTheirHour) {
  EXPECT_EQ(TagbogenText(13, 38.8456, ","), "13 h: Sonnenhöhe +38,8°");
  EXPECT_EQ(TagbogenText(0, -37.04, ","), "0 h: Sonnenhöhe -37,0°");
  EXPECT_EQ(TagbogenText(23, -32.96, ","), "23 h: Sonnenhöhe -33,0°");
  EXPECT_EQ(TagbogenText(24, -37.2, ","), "0 h (+1 Tag): Sonnenhöhe -37,2°");
  EXPECT_EQ(TagbogenText(26, 5.25, "."), "2 h (+1 Tag): Sonnenhöhe +5.2°")
      << "5.25 is 5.2499... as a double";
}

TEST(MarkertexteTest, DayArcCurveIsDatedByItsMidnight) {
  // Each row holds the captured moment and city, then the caption expected for the curve. A moment
  // with a time of day before MJD 0 is captioned with the following day, and an empty city leaves
  // only the date.
  struct Row {
    Zeitpunkt when;
    const char* ort;
    const char* text;
    const char* why;
  } rows[] = {
      {{2021, 3, 20, 12, 0, 0, 0}, "Leipzig", "Leipzig, 20.3.2021", "the captured date"},
      {{1858, 11, 16, 18, 0, 0, 0},
       "Paris",
       "Paris, 17.11.1858",
       "MJD -0.25 cut toward zero starts at the next midnight"},
      {{1858, 11, 16, 0, 0, 0, 0}, "Berlin", "Berlin, 16.11.1858", "0:00 starts at that date"},
      {{1, 12, 31, 6, 0, 0, 0}, "", "1.1.2", "the year's last day rolls into the next year"},
  };
  // A new state for each row keeps a city or day value from reaching the next one, so the rows can
  // be reordered freely.
  for (const Row& row : rows) {
    Beobachtung b;
    Zeituebernahme(b, row.when);
    Berechne(b, {row.ort, true, ","});
    EXPECT_EQ(TagbogenHerkunft(b), row.text) << row.why;
  }
}

}  // namespace
