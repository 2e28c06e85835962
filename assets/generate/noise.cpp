#include "noise.h"

#include <cmath>

namespace pictures {

namespace {

// Integer hash with good avalanche (a variant of the "lowbias32" finaliser).
std::uint32_t Mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Quintic fade: the blend and its first two derivatives are continuous.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// A uniform number in [0, 1) for the lattice point (x, y, z) and seed.
double LatticeValue(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = Mix32(seed ^ 0x9e3779b9U);
  h = Mix32(h ^ static_cast<std::uint32_t>(x));
  h = Mix32(h ^ static_cast<std::uint32_t>(y) * 0x85ebca6bU);
  h = Mix32(h ^ static_cast<std::uint32_t>(z) * 0xc2b2ae35U);
  return (h >> 8) * (1.0 / 16777216.0);
}

// Gradient of the lattice point: one of the twelve directions to the edge
// midpoints of a cube, which have no preferred axis.
double GradientDot(int x, int y, int z, std::uint32_t seed, double dx, double dy, double dz) {
  const int h = static_cast<int>(LatticeValue(x, y, z, seed) * 12.0);
  switch (h) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    case 3: return -dx - dy;
    case 4: return dx + dz;
    case 5: return -dx + dz;
    case 6: return dx - dz;
    case 7: return -dx - dz;
    case 8: return dy + dz;
    case 9: return -dy + dz;
    case 10: return dy - dz;
    default: return -dy - dz;
  }
}

// A fixed rotation (about the axis (1, 2, 3), 0.9 rad) between octaves, so that
// the lattices of successive octaves do not line up along the axes.
Vec3 RotateOctave(Vec3 p) {
  static const double m[3][3] = {
      {0.64864, -0.57400, 0.49979}, {0.68211, 0.72972, -0.04719}, {-0.33762, 0.37152, 0.86486}};
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

}  // namespace

double GradientNoise(Vec3 p, std::uint32_t seed) {
  const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  const double rx = p.x - fx, ry = p.y - fy, rz = p.z - fz;
  const double tx = Fade(rx), ty = Fade(ry), tz = Fade(rz);
  double planes[2];
  for (int dz = 0; dz < 2; ++dz) {
    double rows[2];
    for (int dy = 0; dy < 2; ++dy) {
      const double a = GradientDot(ix, iy + dy, iz + dz, seed, rx, ry - dy, rz - dz);
      const double b = GradientDot(ix + 1, iy + dy, iz + dz, seed, rx - 1, ry - dy, rz - dz);
      rows[dy] = Mix(a, b, tx);
    }
    planes[dz] = Mix(rows[0], rows[1], ty);
  }
  // The sum lies within about ±1; centre it on 0.5.
  return 0.5 + 0.5 * Mix(planes[0], planes[1], tz);
}

double FractalNoise(Vec3 p, int octaves, std::uint32_t seed) {
  double sum = 0, amplitude = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * GradientNoise(p, seed + 101U * static_cast<std::uint32_t>(i));
    total += amplitude;
    amplitude *= 0.5;
    p = RotateOctave(2.0 * p) + Vec3{17.31, -9.73, 5.17};
  }
  return sum / total;
}

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Random::Uniform(double low, double high) { return low + (high - low) * Uniform(); }

}  // namespace pictures
