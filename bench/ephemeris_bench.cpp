// Cost of one full calculation of the ephemeris core (time base, sun, moon,
// both altitudes, moon age) next to a loop that makes the same libm calls on
// arguments of the same size: the ratio shows how close the core comes to the
// cost of its own trigonometry.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ephemeris/ephemeris.h"

namespace {

constexpr double kLeipzigLaenge = 12.347317;
constexpr double kLeipzigBreite = 51.1927;

// Steps the moment by a little under an hour each iteration so that no two
// iterations see the same arguments.
constexpr double kStepHours = 0.9137;

void BM_EphemerisFullCalculation(benchmark::State& state) {
  double hour = 0.0;
  for (auto _ : state) {
    const double mjd = ephemeris::ModJulDatum(5, 5, 2018, hour);
    const double jd = mjd + 2400000.5;
    const double lst = ephemeris::LokSternzeit(mjd, kLeipzigLaenge) + 0.65;
    const double T = (jd - 2451545.0) / 36525.0;
    double ra = 0.0, dec = 0.0, sunAltitude = 0.0, moonAltitude = 0.0, age = 0.0;
    ephemeris::SonnePosition(T, ra, dec);
    ephemeris::Hoehenwinkel(ra, dec, kLeipzigBreite, lst, sunAltitude);
    ephemeris::MondPosition(T, ra, dec);
    ephemeris::Hoehenwinkel(ra, dec, kLeipzigBreite, lst, moonAltitude);
    ephemeris::MondAlter(jd, age);
    benchmark::DoNotOptimize(sunAltitude);
    benchmark::DoNotOptimize(moonAltitude);
    benchmark::DoNotOptimize(age);
    hour = hour + kStepHours;
  }
}
BENCHMARK(BM_EphemerisFullCalculation);

// The libm calls of one full calculation: 40 sines and cosines, 2 square
// roots, 4 arctangents and 2 arcsines, on arguments of the same magnitudes
// (radians up to a few turns, quotients of order 1).
void BM_BaselineLibmCalls(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < 40; ++i) {
      sum += (i & 1) ? std::cos(x + i * 0.731) : std::sin(x + i * 0.731);
    }
    for (int i = 0; i < 2; ++i) {
      sum += std::sqrt(1.0 - 0.1 * x * x);
    }
    for (int i = 0; i < 4; ++i) {
      sum += std::atan(x * 0.37 + i);
    }
    for (int i = 0; i < 2; ++i) {
      sum += std::asin(0.2 * x + 0.1 * i);
    }
    benchmark::DoNotOptimize(sum);
    x = x + 0.0137;
    if (x > 3.0) {
      x = 0.1;
    }
  }
}
BENCHMARK(BM_BaselineLibmCalls);

}  // namespace
