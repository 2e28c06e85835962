// Robustness sweep: every date from 0001-01-01 to 9999-12-31 through the
// compute logic, with every list item and both time zones in turn, checking
// that every value stays finite and in range, every read-out is well formed
// and every marker lies inside its picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <unordered_set>

#include "charts/day_arc.h"
#include "charts/moon_ring.h"
#include "charts/sky_dial.h"
#include "ephemeris/constants.h"
#include "ephemeris/ephemeris.h"
#include "geometry/charts.h"
#include "observation/cities.h"
#include "observation/compute.h"
#include "observation/day_arc.h"
#include "observation/marker_texts.h"
#include "observation/time_capture.h"

namespace {

using namespace observation;
namespace chrono = std::chrono;

// What the city list can hand the compute command: each city's name, and
// the empty item, which has no entry.
constexpr std::size_t kCityChoices = kCities.size() + 1;
std::string_view CityChoice(std::size_t i) { return i < kCities.size() ? kCities[i].name : ""; }

using ephemeris::constants::kHoursPerDay;
using ephemeris::constants::kSynodicMonth;
constexpr int kMarkerHalf = geometry::sky_dial::kDotRadius;
constexpr int kMoonMarkerHalf = geometry::moon_ring::kMarkerDotRadius;
constexpr int kDayArcMarkerHalf = geometry::day_arc::kDotRadius;
const QRect kDial(0, 0, geometry::sky_dial::kSize, geometry::sky_dial::kSize);
const QRect kRing(0, 0, geometry::moon_ring::kSize, geometry::moon_ring::kSize);
const QRect kGrid(0, 0, geometry::day_arc::kWidth, geometry::day_arc::kHeight);

// Checks texts against a pattern. Texts that recur (sidereal times,
// altitudes, ages) are matched once each; unique ones every time.
class TextPattern {
 public:
  TextPattern(const char* pattern, bool recurring)
      : pattern_(pattern), regex_(pattern, std::regex::optimize), recurring_(recurring) {}
  bool Matches(const std::string& text) {
    if (recurring_ && seen_.count(text) != 0) {
      return true;
    }
    if (!std::regex_match(text, regex_)) {
      return false;
    }
    if (recurring_) {
      seen_.insert(text);
    }
    return true;
  }
  const char* Pattern() const { return pattern_; }

 private:
  const char* pattern_;
  std::regex regex_;
  bool recurring_;
  std::unordered_set<std::string> seen_;
};

struct Patterns {
  TextPattern jd{"^[0-9]{7}(,[0-9]{0,4}[1-9])?$", false};
  TextPattern lst{"^LST: ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]$", true};
  TextPattern matrixLabel{"^Sternzeit : ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]$", true};
  // Two significant digits: whole degrees from 10, one decimal from 1,
  // leading zeros below 1, scientific below 0.0001.
  TextPattern sun{
      "^Sonnenhöhe: "
      "(0|-?([1-9][0-9]|[1-9](,[1-9])?|0,0{0,3}[1-9][1-9]?|[1-9](,[1-9])?E-[0-9]{2}))°$",
      true};
  TextPattern moon{
      "^Mondhöhe: (0|-?([1-9][0-9]|[1-9](,[1-9])?|0,0{0,3}[1-9][1-9]?|[1-9](,[1-9])?E-[0-9]{2}))°$",
      true};
  TextPattern date{"^Datum: (0|[1-9][0-9]?)\\.(0|[1-9][0-9]?)\\.(0|[1-9][0-9]{0,3})$", false};
  TextPattern time{"^Zeit: ([0-9]|1[0-9]|2[0-3]):([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9])$", true};
  TextPattern moonAge{"^Mondalter: ([0-9]|[12][0-9])$", true};
};

bool Inside(const QRect& picture, QPoint centre, int half) {
  return picture.contains(QRect(centre - QPoint(half, half), centre + QPoint(half, half)));
}

// One calculation as the window runs it, with every check; returns false
// after the first failed expectation so the sweep stops at the first fault.
::testing::AssertionResult CheckOne(Beobachtung& b, std::string_view city, bool winterTime,
                                    bool withDayArc, Patterns& p) {
  auto fail = [&](const std::string& what) {
    return ::testing::AssertionFailure()
           << what << " for " << b.Tag << "." << b.Monat << "." << b.Jahr << " " << b.Stunde << ":"
           << b.Minute << ":" << b.Sekunde << " '" << city << "' winterTime=" << winterTime;
  };
  auto text = [&](TextPattern& pattern, const std::string& value) {
    return pattern.Matches(value) ? std::string() : "'" + value + "' is not " + pattern.Pattern();
  };
  const ReadOuts readOuts = Compute(b, {city, winterTime, ","});
  // The sun's altitude is not kept in the state (LetzteHoehe ends with the
  // moon's), so it is taken again from the positions the calculation left.
  const double sunAltitude = [&] {
    double altitude = 0.0;
    ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, altitude);
    return altitude;
  }();
  for (const std::string& problem :
       {text(p.jd, readOuts.jd), text(p.lst, readOuts.lst),
        text(p.matrixLabel, readOuts.matrixLabel), text(p.sun, readOuts.sunAltitude),
        text(p.moon, readOuts.moonAltitude), text(p.date, readOuts.date),
        text(p.time, readOuts.time), text(p.moonAge, readOuts.moonAge)}) {
    if (!problem.empty()) {
      return fail(problem);
    }
  }
  for (double value : {b.MJD, b.JD, b.T, b.LST, b.RaSonne, b.DecSonne, b.RaMond, b.DecMond,
                       b.LetzteHoehe, b.Mondalter}) {
    if (!std::isfinite(value)) {
      return fail("a value that is not finite");
    }
  }
  if (b.LST < 0.0 || b.LST >= kHoursPerDay) return fail("LST out of [0, 24)");
  if (b.RaSonne < 0.0 || b.RaSonne >= kHoursPerDay) return fail("sun RA out of [0, 24)");
  if (b.RaMond < 0.0 || b.RaMond >= kHoursPerDay) return fail("moon RA out of [0, 24)");
  if (std::abs(sunAltitude) > 90.0 || std::abs(b.LetzteHoehe) > 90.0) return fail("altitude");
  if (b.Mondalter < 0.0 || b.Mondalter > kSynodicMonth) return fail("moon age out of range");
  if (!Inside(kDial, charts::SunDotCentre(b.RaSonne), kMarkerHalf)) return fail("sun dot");
  if (!Inside(kDial, charts::MoonDotCentre(b.RaMond), kMarkerHalf)) return fail("moon dot");
  if (!Inside(kRing, charts::MoonAgeDotCentre(b.Mondalter), kMoonMarkerHalf)) {
    return fail("moon-age marker");
  }
  // The markers name the captured moment, read back from the MJD, except for
  // the ten dates that neither calendar has and the day 0 before a capture.
  const bool missingDate =
      (b.Jahr == 1582 && b.Monat == 10 && b.Tag > 4 && b.Tag < 15) || b.Tag == 0;
  const std::string moment = std::to_string(b.Tag) + "." + std::to_string(b.Monat) + "." +
                             std::to_string(b.Jahr) + " " + std::to_string(b.Stunde) + ":" +
                             (b.Minute < 10 ? "0" : "") + std::to_string(b.Minute) + ":" +
                             (b.Sekunde < 10 ? "0" : "") + std::to_string(b.Sekunde);
  if (!missingDate && CalculationSource(b).rfind(moment, 0) != 0) {
    return fail("marker text '" + CalculationSource(b) + "'");
  }
  if (withDayArc) {
    for (const QPoint& centre : charts::DayArcDotCentres(observation::ComputeDayArc(b))) {
      if (!Inside(kGrid, centre, kDayArcMarkerHalf)) return fail("day-arc dot");
    }
    if (!std::isfinite(b.LST) || b.LST < 0.0 || b.LST > kHoursPerDay) return fail("day-arc LST");
  }
  return ::testing::AssertionSuccess();
}

TEST(RobustnessSweep, EveryDateOfTheCalendar) {
  Patterns patterns;
  const chrono::sys_days first = chrono::year{1} / chrono::January / 1;
  const chrono::sys_days last = chrono::year{9999} / chrono::December / 31;
  Beobachtung b;
  long index = 0;
  for (chrono::sys_days d = first; d <= last; d += chrono::days{1}, ++index) {
    const chrono::year_month_day date(d);
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    // One time of day for every date; midnight and the last second of the
    // day for a sample.
    CaptureTime(b, {year, month, day, 14, 27, 38, 0});
    const std::string_view city = CityChoice(static_cast<std::size_t>(index) % kCityChoices);
    const bool winterTime = (static_cast<std::size_t>(index) / kCityChoices) % 2 == 0;
    ASSERT_TRUE(CheckOne(b, city, winterTime, index % 97 == 0, patterns));
    if (index % 53 == 0) {
      CaptureTime(b, {year, month, day, 0, 0, 0, 0});
      ASSERT_TRUE(CheckOne(b, city, !winterTime, false, patterns));
      CaptureTime(b, {year, month, day, 23, 59, 59, 999});
      ASSERT_TRUE(CheckOne(b, city, winterTime, true, patterns));
    }
  }
  EXPECT_EQ(index, 3652059) << "days from 0001-01-01 to 9999-12-31";
}

// Every day of the date range read back from its MJD: the dates follow one
// another without a gap or a repeat (1582-10-04 is followed by 1582-10-15),
// and ModJulDatum takes each back to the MJD it came from.
TEST(RobustnessSweep, EveryDayReadsBackAsTheNextDate) {
  const double first = ephemeris::ModJulDatum(1, 1, 1, 0.0);
  const double last = ephemeris::ModJulDatum(31, 12, 9999, 0.0);
  ephemeris::CalendarDate previous = ephemeris::CalendarDateOf(first - 1.0);
  for (double mjd = first; mjd <= last; mjd += 1.0) {
    const ephemeris::CalendarDate d = ephemeris::CalendarDateOf(mjd);
    const bool nextDay = d.year == previous.year && d.month == previous.month &&
                         (d.day == previous.day + 1 || (mjd == -100840.0 && d.day == 15));
    const bool nextMonth =
        d.day == 1 && ((d.year == previous.year && d.month == previous.month + 1) ||
                       (d.year == previous.year + 1 && d.month == 1 && previous.month == 12 &&
                        previous.day == 31));
    ASSERT_TRUE(nextDay || nextMonth)
        << d.day << "." << d.month << "." << d.year << " after " << previous.day << "."
        << previous.month << "." << previous.year;
    ASSERT_EQ(ephemeris::ModJulDatum(d.day, d.month, d.year, 0.0), mjd)
        << d.day << "." << d.month << "." << d.year;
    ASSERT_EQ(d.hour, 0.0) << mjd;
    previous = d;
  }
  EXPECT_EQ(previous.day, 31);
  EXPECT_EQ(previous.year, 9999);
}

TEST(RobustnessSweep, StateBeforeAnyCapture) {
  Patterns patterns;
  for (std::size_t i = 0; i < kCityChoices; ++i) {
    const std::string_view city = CityChoice(i);
    for (bool winterTime : {true, false}) {
      Beobachtung b;
      ASSERT_TRUE(CheckOne(b, city, winterTime, true, patterns)) << city;
    }
  }
}

}  // namespace
