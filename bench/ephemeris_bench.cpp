// Cost of one calculation through the compute command's non-visual part
// (time base, sidereal time, sun, moon, both altitudes, moon age and every
// read-out text) next to a loop that makes the same libm calls on arguments
// of the same size: the ratio shows how close the command comes to the cost
// of its own trigonometry.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/moment_step.h"
#include "observation/compute.h"
#include "observation/time_capture.h"

namespace {

constexpr int kSecondsPerDay = 86400;

void BM_ComputeCommand(benchmark::State& state) {
  observation::Beobachtung b;
  int second = 0;
  int day = 1;
  for (auto _ : state) {
    observation::CaptureTime(b, {2018, 5, day, second / 3600, second / 60 % 60, second % 60, 0});
    const observation::ReadOuts readOuts = observation::Compute(b, {"Leipzig", true, ","});
    benchmark::DoNotOptimize(readOuts.sunAltitude.data());
    benchmark::DoNotOptimize(b.Mondalter);
    second += bench::kStepSeconds;
    if (second >= kSecondsPerDay) {
      second -= kSecondsPerDay;
      day = day % 28 + 1;
    }
  }
}
BENCHMARK(BM_ComputeCommand);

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
