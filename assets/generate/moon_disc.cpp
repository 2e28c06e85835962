#include "moon_disc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/constants.h"

namespace pictures {

namespace {

// Samples per pixel along each axis: 3 × 3 smooths the limb and the terminator.
constexpr int kSubsamples = 3;

// Light reflected by the regolith: a mix of Lambert's law, which darkens the
// limb, and the Lommel–Seeliger law, which keeps the full moon almost evenly
// bright to its edge. The mix gives the soft limb darkening of photographs.
constexpr double kLommelSeeligerShare = 0.6;

// Each phase is exposed on its own, as a photographer would: this fraction of
// the lit disc comes out at full tone.
constexpr double kExposurePercentile = 0.75;
// Tone curve of the print: brightness = albedo · (light / reference)^kGamma,
// straightened into a linear toe below kToe so that the terminator fades out
// over a few pixels instead of ending in a hard edge.
constexpr double kGamma = 0.62;
constexpr double kToe = 0.12;
constexpr double kWhiteLevel = 0.93;

// Colour of sunlit ground (a faintly warm grey) and of earthshine (bluish).
constexpr double kSunlitTint[3] = {1.0, 0.972, 0.93};
constexpr double kEarthshineTint[3] = {0.78, 0.86, 1.0};

// Beyond the terminator only peaks still catch the sun: a little night-side
// ground is lit where the relief faces the sun.
constexpr double kTerminatorReach = -0.06;

// Shadows show only when the sun shines from aside: at full moon they lie
// hidden behind what casts them. Their strength grows with the phase angle
// (between the directions to the sun and to the observer), rad.
constexpr double kShadowsFrom = 0.05, kShadowsFull = 0.5;

// Print tone of a light level relative to the exposure reference.
double Tone(double light) {
  if (light < kToe) return light * std::pow(kToe, kGamma - 1);
  return std::pow(light, kGamma);
}

// Unit vector toward the sun for an elongation: behind the moon at new moon,
// to the right (+x) at first quarter, behind the observer at full moon.
Vec3 SunDirection(double phaseDeg) {
  const double a = phaseDeg * ephemeris::constants::kTrueDegree;
  return {std::sin(a), 0.0, -std::cos(a)};
}

// Light reflected toward the observer. The Lommel–Seeliger part follows the
// tilted ground, so relief shows where the sun is low and vanishes at full
// moon, as on the real moon; the Lambert part uses the smooth sphere and only
// darkens the limb.
double ReflectedLight(Vec3 relief, Vec3 sphere, Vec3 sun) {
  // Toward the limb the relief is seen edge-on and foreshortened away, so it
  // fades out there. Slopes steep enough to turn away from the observer would
  // be hidden behind the ground in front of them: they are flattened until
  // they face us.
  double reliefShare = Smoothstep(0.02, 0.3, sphere.z);
  Vec3 ground = Normalized(sphere + reliefShare * (relief - sphere));
  while (ground.z < 0.5 * sphere.z && reliefShare > 0.01) {
    reliefShare *= 0.5;
    ground = Normalized(sphere + reliefShare * (relief - sphere));
  }
  const double mu0 = Dot(ground, sun);
  if (mu0 <= 0) return 0;
  const double mu = std::max(ground.z, 1e-3);
  const double lommelSeeliger = 2.0 * mu0 / (mu0 + mu);
  const double lambert = std::max(Dot(sphere, sun), 0.0);
  const double light =
      (1.0 - kLommelSeeligerShare) * lambert + kLommelSeeligerShare * lommelSeeliger;
  return light * Smoothstep(kTerminatorReach, 0.01, Dot(sphere, sun));
}

// Light level that the exposure of this phase maps to full tone, from the
// smooth sphere without relief.
double ExposureReference(Vec3 sun) {
  std::vector<double> lit;
  constexpr int kGrid = 96;
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      const double u = (i + 0.5) / kGrid * 2 - 1, v = (j + 0.5) / kGrid * 2 - 1;
      const double rr = u * u + v * v;
      if (rr >= 1) continue;
      const Vec3 n{u, v, std::sqrt(1 - rr)};
      const double light = ReflectedLight(n, n, sun);
      if (light > 0) lit.push_back(light);
    }
  }
  if (lit.empty()) return 1.0;
  std::sort(lit.begin(), lit.end());
  return lit[static_cast<std::size_t>(kExposurePercentile * static_cast<double>(lit.size() - 1))];
}

// How one photograph is lit and exposed.
struct Exposure {
  Vec3 sun;               // unit vector toward the sun
  double reference;       // light level printed at full tone
  double shadowStrength;  // 0 at full moon, 1 once the sun shines from aside
  double earthshine;
};

Exposure ExposureFor(const MoonPhoto& photo) {
  Exposure e;
  e.sun = SunDirection(photo.phaseDeg);
  e.reference = ExposureReference(e.sun);
  e.shadowStrength =
      Smoothstep(kShadowsFrom, kShadowsFull, std::acos(std::clamp(e.sun.z, -1.0, 1.0)));
  e.earthshine = photo.earthshine;
  return e;
}

// Colour (0 to 1 per channel) of the moon at the visible point n of the sphere.
void Shade(const MoonSurface& surface, const Exposure& e, Vec3 n, double rgb[3]) {
  const double albedo = surface.Albedo(n);
  double sunlit = 0;
  if (Dot(n, e.sun) > kTerminatorReach) {
    double light = ReflectedLight(surface.Normal(n), n, e.sun) / e.reference;
    if (e.shadowStrength > 0) light *= Mix(1.0, surface.SunVisibility(n, e.sun), e.shadowStrength);
    sunlit = albedo * Tone(std::min(light, 1.25)) * kWhiteLevel;
  }
  // Earthshine comes from nearly behind the observer: flat, slightly darker
  // toward the limb, and drowned where the sun shines.
  const double night = e.earthshine * albedo * (0.8 + 0.2 * n.z) * (1.0 - Clamp01(4 * sunlit));
  for (int c = 0; c < 3; ++c) rgb[c] = sunlit * kSunlitTint[c] + night * kEarthshineTint[c];
}

}  // namespace

void PaintMoonPhoto(QImage& image, const MoonSurface& surface, const MoonPhoto& photo) {
  const double radius = photo.diameter / 2;
  const Exposure exposure = ExposureFor(photo);

  const int left = std::max(0, static_cast<int>(std::floor(photo.centre.x() - radius)));
  const int right =
      std::min(image.width() - 1, static_cast<int>(std::ceil(photo.centre.x() + radius)));
  const int top = std::max(0, static_cast<int>(std::floor(photo.centre.y() - radius)));
  const int bottom =
      std::min(image.height() - 1, static_cast<int>(std::ceil(photo.centre.y() + radius)));

  for (int py = top; py <= bottom; ++py) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = left; px <= right; ++px) {
      double sum[3] = {0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSubsamples; ++sy) {
        for (int sx = 0; sx < kSubsamples; ++sx) {
          // Pixel (px, py) covers painter coordinates [px, px + 1) × [py, py + 1).
          const double u = (px + (sx + 0.5) / kSubsamples - photo.centre.x()) / radius;
          const double v = (photo.centre.y() - py - (sy + 0.5) / kSubsamples) / radius;
          const double rr = u * u + v * v;
          if (rr >= 1) continue;
          ++covered;
          double rgb[3];
          Shade(surface, exposure, Vec3{u, v, std::sqrt(1 - rr)}, rgb);
          for (int c = 0; c < 3; ++c) sum[c] += rgb[c];
        }
      }
      if (covered == 0) continue;
      // The disc's share of the pixel covers what was there before.
      const double samples = kSubsamples * kSubsamples;
      const double cover = covered / samples;
      const QRgb old = row[px];
      const int oldChannel[3] = {qRed(old), qGreen(old), qBlue(old)};
      int out[3];
      for (int c = 0; c < 3; ++c) {
        const double value = 255.0 * sum[c] / samples + oldChannel[c] * (1.0 - cover);
        out[c] = static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
      }
      row[px] = qRgb(out[0], out[1], out[2]);
    }
  }
}

}  // namespace pictures
