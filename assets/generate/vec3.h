// A small 3-vector for the sphere renderers.
#pragma once

#include <cmath>

#include "ephemeris/constants.h"

namespace pictures {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalized(Vec3 a) { return (1.0 / Length(a)) * a; }

// Smooth Hermite step from 0 at edge0 to 1 at edge1 (edge0 > edge1 reverses it).
inline double Smoothstep(double edge0, double edge1, double x) {
  double t = (x - edge0) / (edge1 - edge0);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}

inline double Clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

// Unit vector of a point on a sphere seen from +z, x to the right, y up:
// longitude east (toward +x) and latitude north (toward +y), both in degrees.
inline Vec3 SphereDirection(double longitudeDeg, double latitudeDeg) {
  const double lon = longitudeDeg * ephemeris::constants::kTrueDegree;
  const double lat = latitudeDeg * ephemeris::constants::kTrueDegree;
  return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

}  // namespace pictures
