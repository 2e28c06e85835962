#include "moonsurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ephemeris/constants.h"
#include "noise.h"

namespace pictures {

namespace {

using ephemeris::constants::kTrueDegree;

// Seeds of the independent noise fields.
constexpr std::uint32_t kSeedBroadAlbedo = 11;
constexpr std::uint32_t kSeedFineAlbedo = 12;
constexpr std::uint32_t kSeedMareMottle = 13;
constexpr std::uint32_t kSeedMareEdge = 14;
constexpr std::uint32_t kSeedRelief = 15;
constexpr std::uint32_t kSeedRayStreaks = 16;
constexpr std::uint64_t kSeedScatteredCraters = 0x5eed'c4a7e45ULL;

// Highland brightness and its variation; the southern uplands are brighter.
constexpr double kHighlandAlbedo = 0.86;
constexpr double kBroadVariation = 0.45;  // times (noise − 0.5), features ~20° across
constexpr double kFineVariation = 0.3;    // features ~2° across
constexpr double kSouthernLift = 0.08;
constexpr double kMareMottle = 0.7;  // relative variation of the mare darkness
// Mare shorelines: displacement of the broad and the fine wander (moon radii
// per unit of noise − 0.5) and half the width of the soft edge, rad.
constexpr double kShoreBroad = 0.25;
constexpr double kShoreFine = 0.06;
constexpr double kShoreSoftness = 0.035;

// Relief of the rough ground, moon radii; maria are smoother.
constexpr double kReliefAmplitude = 0.005;
constexpr double kReliefFrequency = 24.0;
constexpr double kMareSmoothing = 0.7;

// Step for the slope of the relief: 0.1°, finer than the smallest crater rim.
constexpr double kSlopeStep = 0.0018;

// Shadows are traced only where the sun stands lower than this (sine of its
// elevation): higher, no relief of the model can hide it. The trace steps
// toward the sun over this many steps of this angle, rad.
constexpr double kShadowSunLimit = 0.3;
constexpr int kShadowSteps = 18;
constexpr double kShadowStep = 0.0035;
// Angular radius of the sun, rad: shadows have a penumbra.
constexpr double kSunRadius = 0.0047;

// Scattered craters: count, radius range and the power law of their sizes.
constexpr int kScatteredCraters = 520;
constexpr double kSmallestCraterDeg = 0.35;
constexpr double kLargestCraterDeg = 3.2;
constexpr double kSizeExponent = 1.5;  // N(> r) ∝ r^(−1.5)

double Square(double x) { return x * x; }

// East and north unit vectors of the tangent plane at c.
void TangentFrame(Vec3 c, Vec3& east, Vec3& north) {
  Vec3 e = Cross(Vec3{0, 1, 0}, c);
  if (Length(e) < 1e-9) e = Vec3{1, 0, 0};
  east = Normalized(e);
  north = Cross(c, east);
}

}  // namespace

MoonSurface::MoonSurface() {
  // Maria: centre (selenographic longitude, latitude), angular semi-axes east
  // and north, degrees, and darkness. Large irregular ones are built from
  // several overlapping patches.
  AddMare(-16, 34, 17, 13, 0.49);    // Mare Imbrium
  AddMare(-30, 44, 6, 4, 0.46);      //   Sinus Iridum
  AddMare(17.5, 27, 10, 9.5, 0.44);  // Mare Serenitatis
  AddMare(31, 9, 11, 9, 0.57);       // Mare Tranquillitatis
  AddMare(21, 4, 7, 5, 0.54);
  AddMare(28, 17, 6, 4, 0.51);
  AddMare(59, 17, 8, 7, 0.57);       // Mare Crisium
  AddMare(51, -6, 7.5, 11, 0.49);    // Mare Fecunditatis
  AddMare(34, -15, 5.5, 5.5, 0.48);  // Mare Nectaris
  AddMare(-16, -20, 11, 8, 0.41);    // Mare Nubium
  AddMare(-23, -10, 6, 5, 0.40);     // Mare Cognitum
  AddMare(-39, -24, 6, 6, 0.50);     // Mare Humorum
  AddMare(-30, 8, 9, 7, 0.41);       // Mare Insularum
  AddMare(-56, 15, 13, 20, 0.50);    // Oceanus Procellarum
  AddMare(-63, 35, 10, 12, 0.48);
  AddMare(-45, 2, 10, 8, 0.45);
  AddMare(-63, -3, 6, 9, 0.44);
  AddMare(-40, 30, 6, 6, 0.45);
  AddMare(-50, 51, 11, 5, 0.39);    //   Sinus Roris
  AddMare(-30, 56, 12, 3.8, 0.37);  // Mare Frigoris
  AddMare(-5, 57, 14, 3.5, 0.37);
  AddMare(20, 57, 12, 3.2, 0.34);
  AddMare(38, 56, 7, 3, 0.32);
  AddMare(4, 13, 4, 3, 0.44);      // Mare Vaporum
  AddMare(1, 2, 3, 2.5, 0.34);     // Sinus Medii
  AddMare(-9, 11, 4, 3, 0.44);     // Sinus Aestuum
  AddMare(0, 26, 4, 3, 0.34);      // Palus Putredinis
  AddMare(31, 37, 5, 4, 0.34);     // Lacus Somniorum
  AddMare(65, 1, 2.5, 2.5, 0.41);  // Mare Spumans
  AddMare(68, 7, 3, 2.5, 0.41);    // Mare Undarum
  AddMare(86, 13, 3, 5, 0.37);     // Mare Marginis
  AddMare(86, -1, 3, 4, 0.41);     // Mare Smythii
  AddMare(80, -42, 6, 6, 0.27);    // Mare Australe
  AddNamedCraters();
  AddScatteredCraters();
}

void MoonSurface::AddMare(double lonDeg, double latDeg, double eastDeg, double northDeg,
                          double darkness) {
  Mare m;
  m.centre = SphereDirection(lonDeg, latDeg);
  TangentFrame(m.centre, m.east, m.north);
  m.semiAxisEast = std::sin(eastDeg * kTrueDegree);
  m.semiAxisNorth = std::sin(northDeg * kTrueDegree);
  m.darkness = darkness;
  maria_.push_back(m);
}

void MoonSurface::AddCrater(Crater crater, double lonDeg, double latDeg, double radiusDeg) {
  crater.centre = SphereDirection(lonDeg, latDeg);
  TangentFrame(crater.centre, crater.east, crater.north);
  crater.radius = radiusDeg * kTrueDegree;
  crater.cosReach = std::cos(std::min(3.0 * crater.radius, std::numbers::pi / 2));
  craters_.push_back(std::move(crater));
}

void MoonSurface::AddRays(Crater& crater, int count, double lengthDeg, double strength,
                          std::uint64_t seed) {
  Random random(seed);
  crater.rayStrength = strength;
  for (int i = 0; i < count; ++i) {
    crater.rayAzimuths.push_back(random.Uniform(0, 2 * std::numbers::pi));
    crater.rayWidths.push_back(random.Uniform(0.003, 0.012));
    crater.rayLengths.push_back(lengthDeg * kTrueDegree * random.Uniform(0.25, 1.0));
    crater.rayWeights.push_back(random.Uniform(0.25, 1.0));
  }
}

void MoonSurface::AddNamedCraters() {
  // A fresh bowl: depth about a fifth of the radius, a raised rim.
  auto fresh = [](double radiusDeg, double brightness) {
    Crater c{};
    const double r = radiusDeg * kTrueDegree;
    c.depth = 0.2 * r;
    c.rim = 0.07 * r;
    c.peak = radiusDeg > 0.9 ? 0.06 * r : 0.0;
    c.floorPower = radiusDeg > 0.9 ? 3.5 : 2.0;
    c.brightness = brightness;
    return c;
  };
  // An old, shallow walled plain with a flat floor.
  auto walledPlain = [](double radiusDeg, double floorAlbedo) {
    Crater c{};
    const double r = radiusDeg * kTrueDegree;
    c.depth = 0.07 * r;
    c.rim = 0.035 * r;
    c.floorPower = 6.0;
    c.floorAlbedo = floorAlbedo;
    return c;
  };

  Crater tycho = fresh(1.42, 0.30);
  tycho.halo = -0.10;  // the dark collar around Tycho
  AddRays(tycho, 26, 50, 0.2, 101);
  AddCrater(tycho, -11.4, -43.3, 1.42);

  Crater copernicus = fresh(1.55, 0.18);
  AddRays(copernicus, 22, 14, 0.18, 102);
  AddCrater(copernicus, -20.1, 9.6, 1.55);

  Crater kepler = fresh(0.55, 0.25);
  AddRays(kepler, 16, 9, 0.16, 103);
  AddCrater(kepler, -38.0, 8.1, 0.55);

  Crater aristarchus = fresh(0.66, 0.55);
  AddRays(aristarchus, 12, 6, 0.14, 104);
  AddCrater(aristarchus, -47.4, 23.7, 0.66);

  Crater proclus = fresh(0.47, 0.30);
  AddRays(proclus, 12, 9, 0.14, 105);
  AddCrater(proclus, 46.8, 16.1, 0.47);

  Crater stevinus = fresh(0.6, 0.22);
  AddRays(stevinus, 10, 6, 0.12, 106);
  AddCrater(stevinus, 54.2, -32.5, 0.6);

  AddCrater(walledPlain(1.7, 0.50), -9.3, 51.6, 1.7);   // Plato
  AddCrater(walledPlain(2.9, 0.52), -68.7, -5.2, 2.9);  // Grimaldi
  AddCrater(walledPlain(1.4, 0.62), -4.0, 29.7, 1.4);   // Archimedes
  AddCrater(walledPlain(2.1, 0.56), 57.0, 53.9, 2.1);   // Endymion
  AddCrater(walledPlain(3.7, 0.0), -14.4, -58.4, 3.7);  // Clavius
  AddCrater(walledPlain(2.5, 0.0), -1.9, -9.2, 2.5);    // Ptolemaeus
  AddCrater(walledPlain(3.7, 0.0), -54.6, -44.4, 3.7);  // Schickard
  AddCrater(walledPlain(1.9, 0.0), -40.0, -17.6, 1.9);  // Gassendi
  AddCrater(walledPlain(2.3, 0.0), 5.5, -5.1, 2.3);     // Hipparchus
  AddCrater(walledPlain(3.3, 0.0), 40.0, -45.0, 3.3);   // Janssen
  AddCrater(walledPlain(2.2, 0.0), 1.0, -33.0, 2.2);    // Walther
  AddCrater(walledPlain(2.7, 0.0), -6.2, -50.0, 2.7);   // Maginus
  AddCrater(walledPlain(1.6, 0.0), 29.9, 31.8, 1.6);    // Posidonius
  AddCrater(walledPlain(2.2, 0.0), -63.0, 63.5, 2.2);   // Pythagoras

  struct Named {
    double lon, lat, radiusDeg, brightness;
  };
  const Named complexCraters[] = {
      {-3.2, -13.4, 1.8, 0.0},    // Alphonsus
      {-1.9, -18.2, 1.6, 0.04},   // Arzachel
      {26.4, -11.4, 1.65, 0.06},  // Theophilus
      {24.0, -13.2, 1.5, 0.0},    // Cyrillus
      {23.6, -18.0, 1.6, 0.0},    // Catharina
      {61.0, -8.9, 2.1, 0.05},    // Langrenus
      {60.4, -25.3, 2.9, 0.03},   // Petavius
      {-11.3, 14.5, 1.0, 0.03},   // Eratosthenes
      {17.4, 50.2, 1.5, 0.04},    // Aristoteles
      {16.3, 44.3, 1.15, 0.04},   // Eudoxus
      {14.0, -42.0, 2.0, 0.0},    // Maurolycus
      {-6.0, -41.0, 2.1, 0.0},    // Stöfler
      {-21.7, -49.6, 2.4, 0.0},   // Longomontanus
      {-2.0, -25.5, 2.0, 0.0},    // Purbach
      {4.0, -11.2, 2.1, 0.0},     // Albategnius
      {-22.2, -20.7, 1.0, 0.06},  // Bullialdus
      {44.4, 46.7, 1.5, 0.04},    // Atlas
      {39.1, 46.7, 1.15, 0.04},   // Hercules
      {55.5, 27.7, 2.1, 0.0},     // Cleomedes
      {60.6, -36.0, 2.2, 0.0},    // Furnerius
  };
  for (const Named& n : complexCraters) {
    Crater c = fresh(n.radiusDeg, n.brightness);
    c.depth *= 0.6;  // older and partly filled
    AddCrater(c, n.lon, n.lat, n.radiusDeg);
  }
}

void MoonSurface::AddScatteredCraters() {
  Random random(kSeedScatteredCraters);
  int placed = 0;
  while (placed < kScatteredCraters) {
    // Uniform over the visible hemisphere, a little short of the limb.
    const double z = random.Uniform(0.04, 1.0);
    const double phi = random.Uniform(0, 2 * std::numbers::pi);
    const double s = std::sqrt(1 - z * z);
    const Vec3 p{s * std::cos(phi), s * std::sin(phi), z};
    const double u = random.Uniform();
    const double radiusDeg = kSmallestCraterDeg * std::pow(1.0 - u, -1.0 / kSizeExponent);
    const double keep = random.Uniform();
    const double fresh = random.Uniform();
    const double depthRatio = random.Uniform(0.06, 0.2);
    if (radiusDeg > kLargestCraterDeg) continue;
    // Maria are young lava plains with few craters, and only small ones.
    const double mare = MareCover(p);
    if (mare > 0.3 && (keep > 0.2 || radiusDeg > 1.0)) continue;

    Crater c{};
    const double r = radiusDeg * kTrueDegree;
    c.depth = depthRatio * r;
    c.rim = 0.35 * c.depth;
    c.peak = radiusDeg > 1.2 ? 0.25 * c.depth : 0.0;
    c.floorPower = radiusDeg > 1.2 ? 3.5 : 2.0;
    c.brightness = fresh < 0.18 ? random.Uniform(0.08, 0.2) : 0.0;
    const double lat = std::asin(p.y) / kTrueDegree;
    const double lon = std::atan2(p.x, p.z) / kTrueDegree;
    AddCrater(c, lon, lat, radiusDeg);
    ++placed;
  }
}

double MoonSurface::MareDarkness(Vec3 p) const {
  // Shorelines wander with bays and capes of ~10° and ~3°: the point is
  // displaced by a smooth random field before the patches are looked up.
  auto warp = [&p](double frequency, std::uint32_t seed) {
    return Vec3{FractalNoise(frequency * p, 3, seed) - 0.5,
                FractalNoise(frequency * p, 3, seed + 1) - 0.5,
                FractalNoise(frequency * p, 3, seed + 2) - 0.5};
  };
  const Vec3 q =
      p + kShoreBroad * warp(4.0, kSeedMareEdge) + kShoreFine * warp(14.0, kSeedMareEdge + 10);
  // Overlapping patches merge into one sea: their cover combines like
  // independent coverings, their darkness is averaged by cover.
  double clear = 1, darkSum = 0, coverSum = 0;
  for (const Mare& m : maria_) {
    if (Dot(q, m.centre) < 0.4) continue;
    const double x = Dot(q, m.east), y = Dot(q, m.north);
    const double a2 = m.semiAxisEast * m.semiAxisEast, b2 = m.semiAxisNorth * m.semiAxisNorth;
    const double d = std::sqrt(x * x / a2 + y * y / b2);
    // Distance outside the outline, to first order: (d − 1) / |grad d|.
    const double slope = std::sqrt(x * x / (a2 * a2) + y * y / (b2 * b2)) / std::max(d, 1e-9);
    const double outside = d > 1e-6 ? (d - 1) / slope : -m.semiAxisNorth;
    const double cover = Smoothstep(kShoreSoftness, -kShoreSoftness, outside);
    clear *= 1 - cover;
    darkSum += cover * m.darkness;
    coverSum += cover;
  }
  return coverSum > 0 ? (1 - clear) * darkSum / coverSum : 0;
}

double MoonSurface::MareCover(Vec3 p) const { return Clamp01(MareDarkness(p) / 0.3); }

double MoonSurface::RayBrightness(const Crater& c, double distance, double x, double y,
                                  Vec3 p) const {
  if (c.rayAzimuths.empty() || distance < 1.1 * c.radius) return 0;
  const double azimuth = std::atan2(y, x);
  double sum = 0;
  for (std::size_t k = 0; k < c.rayAzimuths.size(); ++k) {
    const double turn = std::remainder(azimuth - c.rayAzimuths[k], 2 * std::numbers::pi);
    if (std::cos(turn) <= 0) continue;
    const double across = distance * std::sin(std::abs(turn));
    const double width = c.rayWidths[k] + 0.05 * distance;  // rays widen as they run out
    sum +=
        c.rayWeights[k] * std::exp(-Square(across / width)) * std::exp(-distance / c.rayLengths[k]);
  }
  // Rays are broken into streaks and knots along their length.
  const double streaks = Clamp01(2.2 * (FractalNoise(30.0 * p, 3, kSeedRayStreaks) - 0.3));
  // A bright blanket of ejecta close around the crater.
  const double blanket = 0.7 * std::exp(-(distance / c.radius - 1.0) / 1.0);
  return c.rayStrength * Smoothstep(1.1 * c.radius, 2.4 * c.radius, distance) *
         (sum * streaks + blanket);
}

double MoonSurface::Albedo(Vec3 p) const {
  double a = kHighlandAlbedo +
             kBroadVariation * (FractalNoise(3.0 * p, 5, kSeedBroadAlbedo) - 0.5) +
             kFineVariation * (FractalNoise(26.0 * p, 4, kSeedFineAlbedo) - 0.5);
  a += kSouthernLift * Smoothstep(-0.05, -0.75, p.y);
  const double mottle = 2.0 * (FractalNoise(7.0 * p, 4, kSeedMareMottle) - 0.5);
  a *= 1.0 - MareDarkness(p) * (1.0 + kMareMottle * mottle);

  for (const Crater& c : craters_) {
    const double z = Dot(p, c.centre);
    if (c.rayAzimuths.empty() && z < c.cosReach) continue;
    const double x = Dot(p, c.east), y = Dot(p, c.north);
    const double distance = std::atan2(std::sqrt(x * x + y * y), z);
    const double d = distance / c.radius;
    if (c.floorAlbedo > 0) a = Mix(a, c.floorAlbedo, Smoothstep(0.85, 0.6, d));
    if (c.brightness > 0) a += c.brightness * Smoothstep(1.5, 0.9, d);
    if (c.halo != 0) a += c.halo * std::exp(-Square((d - 1.9) / 0.5));
    a += RayBrightness(c, distance, x, y, p);
  }
  return std::max(a, 0.05);
}

double MoonSurface::Height(Vec3 p) const {
  const double mare = MareCover(p);
  double h = kReliefAmplitude * (1.0 - kMareSmoothing * mare) *
             (FractalNoise(kReliefFrequency * p, 4, kSeedRelief) - 0.5);
  for (const Crater& c : craters_) {
    const double z = Dot(p, c.centre);
    if (z < c.cosReach) continue;
    const double d = std::acos(std::min(z, 1.0)) / c.radius;
    if (d < 1.0) h -= c.depth * (1.0 - std::pow(d, c.floorPower));
    h += c.rim * std::exp(-Square((d - 1.0) / 0.22));
    if (d > 1.0) h += 0.3 * c.rim * std::exp(-(d - 1.0) / 0.6);
    if (c.peak > 0) h += c.peak * std::exp(-Square(d / 0.14));
  }
  return h;
}

Vec3 MoonSurface::Normal(Vec3 p) const {
  Vec3 east, north;
  TangentFrame(p, east, north);
  const double h0 = Height(p);
  const double slopeEast = (Height(Normalized(p + kSlopeStep * east)) - h0) / kSlopeStep;
  const double slopeNorth = (Height(Normalized(p + kSlopeStep * north)) - h0) / kSlopeStep;
  return Normalized(p - slopeEast * east - slopeNorth * north);
}

double MoonSurface::SunVisibility(Vec3 p, Vec3 sun) const {
  const double sinElevation = Dot(p, sun);
  if (sinElevation >= kShadowSunLimit) return 1;
  if (sinElevation < -kShadowSunLimit) return 0;
  const Vec3 towardSun = sun - sinElevation * p;
  if (Length(towardSun) < 1e-9) return 1;
  const Vec3 along = Normalized(towardSun);
  const double tanElevation = sinElevation / std::sqrt(1 - sinElevation * sinElevation);
  const double start = Height(p);
  double visible = 1;
  for (int k = 1; k <= kShadowSteps; ++k) {
    const double t = k * kShadowStep;
    // Height of the line of sight to the sun's centre above the mean sphere,
    // which curves away below it by t²/2.
    const double sightLine = start + t * tanElevation + t * t / 2;
    const double blocking = Height(Normalized(p + t * along)) - sightLine;
    // The sun's disc sinks behind the obstacle over ± its angular radius.
    visible = std::min(visible, Clamp01(0.5 - blocking / (2 * kSunRadius * t)));
    if (visible <= 0) break;
  }
  return visible;
}

}  // namespace pictures
