// How far the benchmarks move the captured moment between two calculations.
#pragma once

namespace bench {

// A little under an hour (54 min 49 s), so that no two calculations in a
// row see the same arguments, and over many steps every hour of the day.
inline constexpr int kStepSeconds = 3289;

}  // namespace bench
