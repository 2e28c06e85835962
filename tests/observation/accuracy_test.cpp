// The sun's and the moon's altitude as the window computes them, against
// ERFA's for the instant the user means, at Leipzig over 1900-2100.
//
// Each row of reference/leipzig_altitudes.h is taken over and computed as
// the window does ("Zeitübernahme", then "Berechne" with "Leipzig", the
// row's "MEZ" flag and a German decimal separator). The reference is ERFA's
// apparent altitude, without refraction, at the true instant: the clock time
// minus one hour (winter time) or two (summer time). The program forms its
// Julian Date from the clock time as entered and corrects only the sidereal
// time, so what is measured is everything a user gets: the low-precision
// theories, the positions taken an hour or two late, the fixed sidereal-time
// corrections and, for the moon, the parallax the geocentric positions leave
// out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <sstream>
#include <string>

#include "ephemeris/ephemeris.h"
#include "observation/compute.h"
#include "observation/state.h"
#include "observation/time_capture.h"
#include "reference/leipzig_altitudes.h"

namespace {

using reference::kLeipzigAltitudes;
using reference::LeipzigAltitude;

// Largest differences allowed, degrees: just above the largest the program
// reaches over the table, which holds the worst moments a search over
// 200000 found. Each is largest when the clock shows summer time, whose two
// hours put the positions furthest from the true instant.
//
// Sun: 4.149′ at 28.2.1912 07:00:42 summer time (3.376′ with "MEZ").
constexpr double kSunTolerance = 4.2 / 60.0;
// Moon, topocentric (what is seen): 2.143° at 25.3.1971 18:05:06 summer time
// (1.560° with "MEZ"); the geocentric positions leave out the parallax.
constexpr double kMoonTolerance = 2.15;
// Moon, geocentric: 1.131° at 31.3.2064 18:10:51 summer time (0.586° with
// "MEZ").
constexpr double kMoonGeocentricTolerance = 1.15;

// The sun's and the moon's altitude of one row, degrees, as the window
// computes them.
struct Altitudes {
  double sun = 0.0;
  double moon = 0.0;
};

Altitudes Compute(const LeipzigAltitude& row, observation::Beobachtung& b) {
  observation::CaptureTime(b, {row.year, row.month, row.day, row.hour, row.minute, row.second, 0});
  observation::Compute(b, {"Leipzig", row.winterTime, ","});
  // The window's sun read-out is this call on the state; the moon's
  // altitude is the last one Berechne computed.
  Altitudes a;
  ephemeris::Hoehenwinkel(b.RaSonne, b.DecSonne, b.Breite, b.LST, a.sun);
  a.moon = b.LetzteHoehe;
  return a;
}

// The largest difference of one quantity over the table and the row where
// it is.
struct Worst {
  double difference = 0.0;  // |got - expected|, degrees
  std::size_t row = 0;
  double expected = 0.0;
  double got = 0.0;

  void Update(std::size_t index, double want, double have) {
    const double d = std::abs(have - want);
    if (d > difference) {
      *this = {d, index, want, have};
    }
  }
};

std::string Describe(const Worst& w) {
  const LeipzigAltitude& r = kLeipzigAltitudes[w.row];
  std::ostringstream s;
  s << "row " << w.row << ": " << r.day << "." << r.month << "." << r.year << " "
    << std::setfill('0') << std::setw(2) << r.hour << ":" << std::setw(2) << r.minute << ":"
    << std::setw(2) << r.second << (r.winterTime ? " MEZ" : " summer time") << ", expected "
    << w.expected << "°, got " << w.got << "°, off by " << w.difference * 60.0 << "′";
  return s.str();
}

TEST(AccuracyTest, AltitudesAtLeipzigAgreeWithErfa) {
  Worst sun;
  Worst moon;
  Worst moonGeocentric;
  for (std::size_t i = 0; i < kLeipzigAltitudes.size(); ++i) {
    const LeipzigAltitude& row = kLeipzigAltitudes[i];
    observation::Beobachtung b;
    const Altitudes got = Compute(row, b);
    // The reference was made for the program's own Leipzig.
    ASSERT_EQ(b.Laenge, reference::kLongitude);
    ASSERT_EQ(b.Breite, reference::kLatitude);
    sun.Update(i, row.sun, got.sun);
    moon.Update(i, row.moon, got.moon);
    moonGeocentric.Update(i, row.moonGeocentric, got.moon);
  }
  EXPECT_LE(sun.difference, kSunTolerance) << "sun, topocentric, " << Describe(sun);
  EXPECT_LE(moon.difference, kMoonTolerance) << "moon, topocentric, " << Describe(moon);
  EXPECT_LE(moonGeocentric.difference, kMoonGeocentricTolerance)
      << "moon, geocentric, " << Describe(moonGeocentric);
}

}  // namespace
