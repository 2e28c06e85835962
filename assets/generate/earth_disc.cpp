/*
 * Paints a small shaded globe into an existing image by working out the colour of the ground under
 * every sample of the disc. PaintEarthPhoto turns a sample into a unit view vector and hands it to
 * SurfaceColour, which rotates it to earth coordinates, decides land or sea from the hand-traced
 * outlines, and then lays light, clouds and haze over the ground colour in that order. Dryness
 * links the layers, since it both tints the land and thins the clouds. Noise is sampled on the
 * three-dimensional direction, not on longitude and latitude, so it has no seam at 180° and no
 * pinching at the poles.
 */
#include "earth_disc.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/constants.h"
#include "noise.h"
#include "vec3.h"

namespace pictures {

namespace {

using ephemeris::constants::kTrueDegree;

// Samples per pixel along each axis, so 4 gives 16 colour evaluations per pixel; the painting time
// grows with the square of this number.
constexpr int kSubsamples = 4;

// The point of the earth under the viewer, degrees.
constexpr double kViewLongitude = 14.0;
// ToBody applies these two angles, so the middle of the disc shows exactly 14° E, 12° N. The
// outlines cover only part of the globe, so another viewpoint may need more of them.
constexpr double kViewLatitude = 12.0;
// Sunlight from the upper left, a little in front: the whole disc is lit.
const Vec3 kSun = Normalized(Vec3{-0.38, 0.32, 0.87});

// Coastlines are roughened by up to this many degrees.
constexpr double kCoastWarpDeg = 2.2;

// Width of the atmosphere glow outside the limb, in earth radii.
constexpr double kGlowReach = 0.07;

// Each pattern has its own seed so that, for instance, coast shifts in longitude and latitude do
// not move together. Changing a seed redraws its pattern.
constexpr std::uint32_t kSeedCoastA = 31, kSeedCoastB = 32;
constexpr std::uint32_t kSeedVegetation = 33;
constexpr std::uint32_t kSeedCloudWarp = 34, kSeedClouds = 35, kSeedCloudDetail = 36;
constexpr std::uint32_t kSeedOcean = 37;
constexpr std::uint32_t kSeedLandTexture = 38;

// Channels run nominally from 0 to 1, but lighting may push them above 1; they are clamped only
// when PaintEarthPhoto writes the pixel.
struct Rgb {
  double r, g, b;
};
Rgb MixRgb(Rgb a, Rgb b, double t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}
Rgb Scaled(Rgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }

// These values are scaled by 255 with no gamma step, so they are display values, and all mixing
// happens in that same space.
const Rgb kDeepOcean{0.01, 0.07, 0.23};
const Rgb kShelfOcean{0.03, 0.14, 0.33};
const Rgb kForest{0.13, 0.27, 0.10};
const Rgb kSavanna{0.45, 0.43, 0.24};
const Rgb kDesert{0.78, 0.62, 0.42};
const Rgb kBoreal{0.16, 0.24, 0.15};
const Rgb kTundra{0.45, 0.44, 0.36};
const Rgb kIce{0.93, 0.95, 0.97};
const Rgb kCloud{0.97, 0.97, 0.98};
const Rgb kHaze{0.42, 0.62, 0.95};

// Coastlines traced by hand from a globe, (longitude, latitude) in degrees,
// coarse enough for a disc 70 px across.
const std::vector<QPolygonF>& LandOutlines() {
  // Built on the first call and shared afterwards, because the lookup runs for every sample on the
  // disc. The polygons need no repeated end point, as containsPoint closes them itself. They may
  // touch or overlap, since a hit in one of them is enough to count as land.
  static const std::vector<QPolygonF> outlines = {
      // Africa
      QPolygonF{{{-17, 21}, {-16.5, 14.5}, {-15, 11},  {-13, 8},   {-8, 4.5},   {-2, 5},
                 {4, 6},    {9, 4},        {9.5, 1},   {12, -5},   {13.5, -12}, {12, -17},
                 {15, -27}, {18, -33},     {20, -35},  {25, -34},  {31, -29},   {35, -24},
                 {35, -19}, {40, -15},     {40, -10},  {39, -5},   {42, 0},     {47, 4},
                 {51, 11},  {44, 11},      {43, 12.5}, {39, 16},   {37, 20},    {35, 24},
                 {33, 28},  {32.5, 30},    {29, 31},   {25, 31.5}, {20, 31},    {19, 30.3},
                 {15, 32},  {11, 33.5},    {10, 37},   {3, 36.8},  {-2, 35.2},  {-6, 35.8},
                 {-10, 30}, {-13, 27.5}}},
      // Eurasia, west of 110° E, with Arabia
      QPolygonF{{{-9, 37},   {-9, 43.5},   {-1.5, 43.5}, {-1.5, 46.5}, {-4.5, 48.5}, {2, 51},
                 {5, 53},    {9, 54},      {8, 57},      {10.5, 57.7}, {12, 55.5},   {14, 54},
                 {21, 55},   {21, 57},     {24, 59.5},   {30, 60},     {32, 65},     {40, 66},
                 {45, 68},   {60, 69},     {70, 73},     {80, 73},     {100, 77},    {115, 74},
                 {115, 22},  {108, 21},    {106, 17},    {109, 12},    {105, 9},     {100, 13},
                 {99, 8},    {98, 16},     {94, 17},     {92, 22},     {88, 22},     {85, 20},
                 {80, 15},   {77, 8},      {74, 14},     {72.5, 21},   {68, 23.5},   {62, 25},
                 {57, 26.5}, {56, 27},     {51, 28},     {48.5, 30},   {50, 26},     {51.5, 24},
                 {56, 24},   {59.5, 22.5}, {57, 19},     {52, 16},     {45, 13},     {43, 12.7},
                 {42, 16},   {39, 21},     {35, 28},     {34.5, 29.5}, {32.5, 30},   {34, 31.5},
                 {35.5, 34}, {36, 36.5},   {30, 36.5},   {27, 37},     {26, 40},     {23, 40.5},
                 {23, 37},   {20, 40},     {19.5, 42},   {13.5, 45.5}, {12.3, 44.5}, {14, 42},
                 {16, 41.5}, {18.5, 40.2}, {16.5, 39},   {15.7, 38},   {15.6, 40},   {14, 40.8},
                 {11, 42.5}, {10, 44},     {8.5, 44.2},  {5, 43.3},    {3, 43.3},    {3.2, 42},
                 {0, 39.5},  {-0.5, 38},   {-2, 36.7},   {-5.5, 36},   {-6.5, 36.8}}},
      // Scandinavia and Finland
      QPolygonF{{{5, 59},    {5, 62},    {12, 66},   {16, 69},     {22, 70.5}, {30, 70},   {30, 62},
                 {28, 60.5}, {23, 60},   {21.5, 61}, {21.5, 63.5}, {25, 65.3}, {22, 65.6}, {18, 62},
                 {19, 60},   {17, 58.5}, {16, 56},   {13, 55.5},   {11, 58},   {8, 58}}},
      // Great Britain and Ireland
      QPolygonF{{{-5.5, 50},
                 {1.5, 51},
                 {1.7, 52.7},
                 {0, 53.5},
                 {-1.5, 55.5},
                 {-2, 57.5},
                 {-3.3, 58.6},
                 {-5, 58.6},
                 {-6, 56.5},
                 {-4.8, 55},
                 {-3, 54},
                 {-4.5, 53.3},
                 {-5.2, 51.7},
                 {-3, 51.4}}},
      QPolygonF{
          {{-6, 52}, {-6, 54}, {-7, 55.2}, {-8.5, 54.5}, {-10, 53.5}, {-10, 51.6}, {-8, 51.6}}},
      // Iceland, Greenland
      QPolygonF{{{-24, 65}, {-22, 66.3}, {-16, 66.5}, {-13.5, 65}, {-18, 63.4}, {-22, 63.8}}},
      QPolygonF{{{-43, 60},
                 {-40, 65},
                 {-22, 70},
                 {-18, 76},
                 {-20, 82},
                 {-35, 83.5},
                 {-60, 82},
                 {-72, 78},
                 {-58, 75},
                 {-54, 70},
                 {-52, 66},
                 {-48, 61}}},
      // Madagascar
      QPolygonF{{{44, -25}, {47, -25}, {50, -15}, {49.5, -12}, {44, -17}, {43.5, -22}}},
      // South America
      QPolygonF{{{-72, 12},  {-62, 10.5}, {-58, 7},       {-52, 5},     {-50, 0},     {-44, -2.5},
                 {-38, -4},  {-35, -5.5}, {-35, -9},      {-39, -13},   {-39, -18},   {-41, -22},
                 {-44, -23}, {-48, -26},  {-48.5, -28.5}, {-53, -33.5}, {-57.5, -35}, {-57, -38},
                 {-62, -39}, {-65, -42},  {-64, -46},     {-67, -47},   {-66, -51},   {-69, -52.5},
                 {-75, -50}, {-74, -42},  {-73, -37},     {-71, -30},   {-70.5, -18}, {-76, -14},
                 {-81, -6},  {-80, -1},   {-77, 4},       {-77.5, 8}}},
      // North America, its eastern part
      QPolygonF{{{-97, 26},     {-97, 28},     {-90, 29.5}, {-84, 30},     {-81, 25.5}, {-80, 27},
                 {-81, 31},     {-76, 35},     {-76, 38},   {-74, 40.5},   {-70, 41.5}, {-70, 43.5},
                 {-66, 44.5},   {-64, 45.5},   {-61, 46},   {-59.5, 47.5}, {-56, 52},   {-58, 54.5},
                 {-61.5, 56.5}, {-64.5, 60.5}, {-70, 59},   {-77, 62},     {-78, 58},   {-76.5, 55},
                 {-80, 51},     {-82, 53},     {-85, 55.2}, {-92, 57},     {-94, 59},   {-90, 64},
                 {-85, 66},     {-82, 69},     {-95, 72},   {-120, 70},    {-120, 26}}},
      // Central America
      QPolygonF{{{-97, 26},
                 {-120, 26},
                 {-105, 20},
                 {-95, 16},
                 {-88, 13.5},
                 {-83, 8.5},
                 {-78, 8},
                 {-77.5, 8.5},
                 {-81, 10},
                 {-84, 15},
                 {-88, 16},
                 {-87, 21.5},
                 {-90, 21},
                 {-94, 18.5}}},
  };
  return outlines;
}

// Inland seas cut out of the land.
const std::vector<QPolygonF>& InlandSeas() {
  // These are subtracted from the union of the land outlines, so a sea wins wherever it overlaps
  // land. The Mediterranean and the Red Sea need no entry because the land outlines already run
  // around them.
  static const std::vector<QPolygonF> seas = {
      QPolygonF{{{28, 41.5},
                 {28, 44.5},
                 {30, 46},
                 {33, 46},
                 {36, 45},
                 {39, 47},
                 {41.5, 41.5},
                 {37, 41},
                 {33, 42},
                 {29, 41}}},  // Black Sea
      QPolygonF{{{47, 44},
                 {50, 46.5},
                 {53, 45},
                 {54, 41},
                 {54, 37},
                 {50, 37},
                 {49, 39},
                 {47.5, 42}}},                                                      // Caspian
      QPolygonF{{{17, 56}, {19, 58.5}, {21, 57}, {21, 55}, {14, 54}, {12, 55.5}}},  // Baltic
  };
  return seas;
}

// The bounding box spares distant polygons the edge-by-edge test. Points are compared on a flat
// longitude and latitude map without wrapping, so a polygon must not cross the 180° meridian.
bool Inside(const std::vector<QPolygonF>& polygons, QPointF lonLat) {
  for (const QPolygonF& polygon : polygons)
    if (polygon.boundingRect().contains(lonLat) && polygon.containsPoint(lonLat, Qt::OddEvenFill))
      return true;
  return false;
}

// Peaks at 1 in the centre and falls to about 0.61 one width away along either axis. The longitude
// difference does not wrap, which suits centres far from 180°; the widths must not be zero.
double GaussianBlob(double lon, double lat, double lon0, double lat0, double sLon, double sLat) {
  return std::exp(-0.5 * ((lon - lon0) * (lon - lon0) / (sLon * sLon) +
                          (lat - lat0) * (lat - lat0) / (sLat * sLat)));
}

// How dry the climate is at a place, 0 (rain forest) to 1 (sand desert).
double Dryness(double lon, double lat, Vec3 body) {
  // The strongest region wins instead of the sum, so overlapping deserts such as Sahara and Arabia
  // do not add up beyond their own peaks.
  double dry = 0;
  dry = std::max(dry, GaussianBlob(lon, lat, 8, 23, 22, 7));          // Sahara
  dry = std::max(dry, GaussianBlob(lon, lat, 47, 23, 10, 7));         // Arabia
  dry = std::max(dry, 0.75 * GaussianBlob(lon, lat, 17, -24, 5, 5));  // Kalahari and Namib
  dry = std::max(dry, 0.8 * GaussianBlob(lon, lat, 58, 30, 10, 6));   // Iran
  dry = std::max(dry, 0.7 * GaussianBlob(lon, lat, 62, 44, 14, 5));   // Central Asia
  dry = std::max(dry, 0.6 * GaussianBlob(lon, lat, 44, 7, 5, 5));     // Horn of Africa
  dry = std::max(dry, 0.6 * GaussianBlob(lon, lat, -68, -44, 5, 8));  // Patagonia
  dry = std::max(dry, 0.35 * GaussianBlob(lon, lat, -40, -8, 4, 4));  // north-east Brazil
  dry = std::max(dry, 0.45 * GaussianBlob(lon, lat, 0, 40, 8, 4));    // Iberia and the Maghreb
  // Noise of 0.5 leaves the value alone; higher or lower noise makes the climate drier or wetter,
  // which breaks up the smooth outlines of the blobs. The shift can leave the range, hence the
  // clamp.
  dry += 0.35 * (FractalNoise(6.0 * body, 4, kSeedVegetation) - 0.5);
  return Clamp01(dry);
}

// Climate zones are blended in sequence, each over the result so far. Dry land resists the boreal
// tint: at 54° that step is half way, so with a dryness of 0.2 its weight is 0.5 · 0.8 = 0.4.
Rgb LandColour(double lon, double lat, Vec3 body) {
  const double dry = Dryness(lon, lat, body);
  // Mountains, river valleys and rock outcrops: a gentle brightness texture.
  const double texture = 0.82 + 0.36 * FractalNoise(14.0 * body, 4, kSeedLandTexture);
  Rgb c = MixRgb(kForest, kSavanna, Smoothstep(0.15, 0.5, dry));
  c = MixRgb(c, kDesert, Smoothstep(0.45, 0.8, dry));
  const double absLat = std::abs(lat);
  c = MixRgb(c, kBoreal, Smoothstep(48, 60, absLat) * (1 - dry));
  c = MixRgb(c, kTundra, Smoothstep(62, 70, absLat));
  // Greenland and the far north under ice.
  const bool greenland = lon > -75 && lon < -15 && lat > 60;
  // The texture is applied before the ice, so full ice cover stays evenly bright.
  c = Scaled(c, texture);
  c = MixRgb(c, kIce, greenland ? Smoothstep(60, 66, lat) : Smoothstep(72, 80, absLat));
  return c;
}

// Cloud cover, 0 to 1: the band of tropical storms near the equator, the
// storm tracks of middle latitudes, clear skies over the deserts.
double CloudCover(double lat, double dry, Vec3 body) {
  // One seed serves all three components because each samples the noise at a different offset,
  // which gives unrelated displacements.
  const Vec3 warp{FractalNoise(2.5 * body, 3, kSeedCloudWarp),
                  FractalNoise(2.5 * body + Vec3{5, 1, 3}, 3, kSeedCloudWarp),
                  FractalNoise(2.5 * body + Vec3{2, 7, 4}, 3, kSeedCloudWarp)};
  // Stretched east–west: clouds lie in streets along the winds.
  const Vec3 q{4.0 * body.x + 2.2 * warp.x, 9.0 * body.y + 2.2 * warp.y,
               4.0 * body.z + 2.2 * warp.z};
  // The weights add up to 1, which keeps n on the scale of a single noise value, as the threshold
  // below expects.
  const double n =
      0.75 * FractalNoise(q, 5, kSeedClouds) + 0.25 * FractalNoise(4.0 * q, 3, kSeedCloudDetail);
  const double absLat = std::abs(lat);
  // Worked through for dryness 0: at 5° N the band is 0.25 + 0.45 = 0.70 and the threshold 0.46,
  // and at 50° it is about 0.80 and 0.44. At 23° N with dryness 1 the band clamps to 0, and the
  // threshold rises to 0.6, so far less of the noise becomes cloud.
  double band = 0.25 + 0.45 * std::exp(-(lat - 5) * (lat - 5) / 60.0) +
                0.55 * Smoothstep(30, 50, absLat) - 0.5 * dry;
  band = Clamp01(band);
  const double threshold = 0.6 - 0.2 * band;
  // A soft rise gives thin veils at the edges of the cloud banks.
  return Smoothstep(threshold - 0.03, threshold + 0.14, n);
}

// Body-fixed direction of the point seen in view direction n.
Vec3 ToBody(Vec3 n) {
  // Tilt about the screen's horizontal axis must come before the turn about the polar axis. The
  // view direction (0, 0, 1) first becomes (0, sin 12°, cos 12°), which is latitude 12°, and the
  // turn then moves it to longitude 14° without changing y.
  const double tilt = -kViewLatitude * kTrueDegree;
  const Vec3 a{n.x, n.y * std::cos(tilt) - n.z * std::sin(tilt),
               n.y * std::sin(tilt) + n.z * std::cos(tilt)};
  const double turn = kViewLongitude * kTrueDegree;
  return {a.x * std::cos(turn) + a.z * std::sin(turn), a.y,
          -a.x * std::sin(turn) + a.z * std::cos(turn)};
}

// Expects a unit vector with x to the right, y up and z toward the viewer; asin and the haze power
// below both rely on no component exceeding 1.
Rgb SurfaceColour(Vec3 n) {
  const Vec3 body = ToBody(n);
  const double lat = std::asin(body.y) / kTrueDegree;
  const double lon = std::atan2(body.x, body.z) / kTrueDegree;
  // Noise of 0.5 means no shift, and 0.75 gives 2.2 · 2 · 0.25 · 2 = 2.2°. Only the coast test
  // uses the shifted position; climate, ice and clouds use the true one.
  const double warpLon = kCoastWarpDeg * 2 * (FractalNoise(5.0 * body, 4, kSeedCoastA) - 0.5) * 2;
  const double warpLat = kCoastWarpDeg * 2 * (FractalNoise(5.0 * body, 4, kSeedCoastB) - 0.5) * 2;
  const QPointF warped(lon + warpLon, lat + warpLat);
  // The far south has no outline; the latitude test alone makes it land, with the same roughened
  // edge.
  const bool land =
      (Inside(LandOutlines(), warped) && !Inside(InlandSeas(), warped)) || lat + warpLat < -70;

  // Cosine of the angle between the ground's normal and the sun. Ground turned away gets 0 and
  // keeps just the constant part of each lighting factor, so it never goes black.
  const double mu0 = std::max(Dot(n, kSun), 0.0);
  Rgb c;
  double dry = 0;
  if (land) {
    dry = Dryness(lon, lat, body);
    c = Scaled(LandColour(lon, lat, body), 0.25 + 0.85 * mu0);
    // Replaces the climate colour outright, so the southern ice carries no land texture.
    if (lat < -68) c = Scaled(kIce, 0.25 + 0.85 * mu0);
  } else {
    c = MixRgb(kDeepOcean, kShelfOcean, FractalNoise(8.0 * body, 3, kSeedOcean));
    c = Scaled(c, 0.3 + 0.8 * mu0);
    // Sun glint on the water.
    const Vec3 half = Normalized(kSun + Vec3{0, 0, 1});
    // Brightest where the normal lies half way between sun and viewer. The power of 60 keeps the
    // spot small: it is down to half about 9° from there.
    const double glint = std::pow(std::max(Dot(n, half), 0.0), 60.0);
    c = MixRgb(c, Rgb{0.75, 0.8, 0.85}, 0.5 * glint);
  }
  // Over water the dryness is still 0, so deserts thin the clouds over land only. Clouds are laid
  // on after the glint and therefore cover it.
  const double cloud = CloudCover(lat, dry, body);
  c = MixRgb(c, Scaled(kCloud, 0.2 + 0.9 * mu0), 0.92 * cloud);
  // Looking through more air toward the limb turns the ground hazy blue.
  const double haze = std::pow(1.0 - n.z, 2.5);
  // Comes last so that clouds fade toward the limb as well. The weight is 0 in the middle of the
  // disc, about 0.13 where n.z is 0.5, and 0.75 at the limb.
  c = MixRgb(c, Scaled(kHaze, 0.35 + 0.7 * mu0), 0.75 * haze);
  return c;
}

}  // namespace

// Blends the globe over what the image already holds, so the background must be painted first. The
// image needs a 32-bit pixel format, because rows are accessed as QRgb, and the diameter must be
// positive, because offsets are divided by the radius.
void PaintEarthPhoto(QImage& image, QPointF centre, double diameter) {
  const double radius = diameter / 2;
  // The extra pixel leaves room for partly covered pixels at the rim of the glow. The box is then
  // cut to the image, so a disc partly or wholly outside it is handled by shorter or empty loops.
  const double reach = radius * (1 + kGlowReach) + 1;
  const int left = std::max(0, static_cast<int>(std::floor(centre.x() - reach)));
  const int right = std::min(image.width() - 1, static_cast<int>(std::ceil(centre.x() + reach)));
  const int top = std::max(0, static_cast<int>(std::floor(centre.y() - reach)));
  const int bottom = std::min(image.height() - 1, static_cast<int>(std::ceil(centre.y() + reach)));

  for (int py = top; py <= bottom; ++py) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = left; px <= right; ++px) {
      // Read before the pixel is overwritten; samples that miss the disc and the glow contribute
      // this colour, which smooths the edge against any background.
      const QRgb old = row[px];
      const Rgb background{qRed(old) / 255.0, qGreen(old) / 255.0, qBlue(old) / 255.0};
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSubsamples; ++sy) {
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const double u = (px + (sx + 0.5) / kSubsamples - centre.x()) / radius;
          // Rows count downward while v points up, hence the reversed difference. Samples sit at
          // 0.125, 0.375, 0.625 and 0.875 of the pixel.
          const double v = (centre.y() - (py + (sy + 0.5) / kSubsamples)) / radius;
          const double r = std::sqrt(u * u + v * v);
          Rgb c = background;
          if (r < 1) {
            c = SurfaceColour(Vec3{u, v, std::sqrt(1 - r * r)});
          } else if (r < 1 + kGlowReach) {
            // The thin shell of air lit from the sun's side.
            const double facing = 0.35 + 0.65 * Clamp01(0.5 + 0.5 * (u * kSun.x + v * kSun.y) / r);
            // Falls by a factor of e for each third of the reach, so at the outer edge only about
            // 5% is left and the cut-off hardly shows.
            const double glow = std::exp(-(r - 1) / (kGlowReach / 3)) * facing;
            c = MixRgb(background, kHaze, 0.85 * glow);
          }
          sum = Rgb{sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      const double n = kSubsamples * kSubsamples;
      // Averages the 16 samples and clamps, since sunlit ice or cloud can exceed 1 and would
      // otherwise overflow the 8-bit channel.
      auto channel = [n](double s) {
        return static_cast<int>(std::lround(std::clamp(255.0 * s / n, 0.0, 255.0)));
      };
      // qRgb sets alpha to 255, so every pixel in the box ends up opaque.
      row[px] = qRgb(channel(sum.r), channel(sum.g), channel(sum.b));
    }
  }
}

}  // namespace pictures
