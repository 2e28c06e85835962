// Seeded, deterministic noise and random numbers for the procedural textures.
#pragma once

#include <cstdint>

#include "vec3.h"

namespace pictures {

// Gradient (Perlin) noise centred on 0.5, within about [0, 1]: smooth, with
// features about one lattice unit across and no blocky lattice pattern.
double GradientNoise(Vec3 p, std::uint32_t seed);

// Fractal sum of `octaves` layers of gradient noise, each at twice the
// frequency and half the amplitude of the one before, each turned against the
// last; centred on 0.5.
double FractalNoise(Vec3 p, int octaves, std::uint32_t seed);

// A small deterministic random generator (SplitMix64) for placing features.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();                         // [0, 1)
  double Uniform(double low, double high);  // [low, high)

 private:
  std::uint64_t state_;
};

}  // namespace pictures
