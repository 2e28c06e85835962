// The three built-in pictures as the program loads them: size, opacity and the
// geometry that the chart drawing relies on, checked by sampling pixels.
//
// The geometry is that of geometry/charts.h. TK and Mondphasen are placed in
// painter coordinates: pixel (i, j) covers the square [i, i + 1) × [j, j + 1),
// so a point belongs to the pixel of its floor. Tagbogen_D draws each line of
// its scale 2 px wide around a painter coordinate, where the day arc's dots
// have their centres (its time axis fills the two rows around the zero row,
// its altitude axis the two columns around the first column).
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "ephemeris/constants.h"
#include "geometry/charts.h"
#include "ink.h"

namespace {

using picturetest::Brown;
using picturetest::Dark;
using picturetest::DarkGrey;
using picturetest::kInk;
using picturetest::kPaper;
using picturetest::Luminance;
using picturetest::MidGrey;
using picturetest::Red;

QPointF Polar(QPointF centre, double radius, double angleDeg) {
  const double a = angleDeg * ephemeris::constants::kTrueDegree;
  return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

QRgb PixelAt(const QImage& image, QPointF p) {
  return image.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

// Luminance at a point, interpolated between pixel centres.
double LuminanceAt(const QImage& image, QPointF p) {
  const double x = p.x() - 0.5, y = p.y() - 0.5;
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const double fx = x - i, fy = y - j;
  auto l = [&](int a, int b) { return double(Luminance(image.pixel(a, b))); };
  return (1 - fy) * ((1 - fx) * l(i, j) + fx * l(i + 1, j)) +
         fy * ((1 - fx) * l(i, j + 1) + fx * l(i + 1, j + 1));
}

// Darkest luminance along a ray from radius r0 to r1.
double DarkestOnRay(const QImage& image, QPointF centre, double angleDeg, double r0, double r1) {
  double darkest = 255;
  for (double r = r0; r <= r1 + 1e-9; r += 0.1)
    darkest = std::min(darkest, double(Luminance(PixelAt(image, Polar(centre, r, angleDeg)))));
  return darkest;
}

// ---------------------------------------------------------------- all three

struct PictureCase {
  const char16_t* name;
  int width, height;
  friend std::ostream& operator<<(std::ostream& os, const PictureCase& c) {
    return os << QString::fromUtf16(c.name).toStdString();
  }
};

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, HasItsOwnSizeAndIsOpaqueEverywhere) {
  const PictureCase& c = GetParam();
  const QImage image = assets::Picture(QString::fromUtf16(c.name));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);
  int translucent = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) translucent += qAlpha(image.pixel(x, y)) != 255;
  EXPECT_EQ(translucent, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PictureTest,
                         testing::Values(PictureCase{u"TK", geometry::sky_dial::kSize,
                                                     geometry::sky_dial::kSize},
                                         PictureCase{u"Mondphasen", geometry::moon_ring::kSize,
                                                     geometry::moon_ring::kSize},
                                         PictureCase{u"Tagbogen_D", geometry::day_arc::kWidth,
                                                     geometry::day_arc::kHeight}));

TEST(PictureLookupTest, UnknownNamesGiveANullImage) {
  for (const char16_t* name :
       {u"", u"tk", u"TK.png", u"Mondphase", u"Tagbogen", u":/pictures/TK.png"})
    EXPECT_TRUE(assets::Picture(QString::fromUtf16(name)).isNull())
        << QString::fromUtf16(name).toStdString();
}

TEST(PictureLookupTest, EachCallGivesAnIndependentCopy) {
  QImage painted = assets::Picture(u"TK");
  painted.fill(Qt::black);
  EXPECT_EQ(assets::Picture(u"TK").pixel(0, 0), qRgba(255, 255, 255, 255));
}

// ---------------------------------------------------------------- TK

namespace dial = geometry::sky_dial;

const QPointF kDialCentre(dial::kCentre, dial::kCentre);

double HourAngle(double hours) {
  return dial::kZeroHourDegrees + ephemeris::constants::kDegreesPerHour * hours;
}

class SkyDialTest : public testing::Test {
 protected:
  QImage dial = assets::Picture(u"TK");
};

// The centre disc holds the earth, its label and the moon's dots: nothing
// else may be drawn there, up to 1.5 px inside the heavy circle around it.
TEST_F(SkyDialTest, CentreDiscIsEmptyWhite) {
  constexpr double kClearRadius = 73.5;  // 1.3 px inside the heavy circle around it
  const double labelCorner =
      std::hypot(dial::kLabelLeft - dial::kCentre, dial::kLabelBottom - dial::kCentre);
  ASSERT_LT(labelCorner, kClearRadius) << "the label lies inside the disc";
  ASSERT_LT(dial::kMoonRadius + dial::kDotRadius, kClearRadius) << "so do the moon's dots";
  int marked = 0;
  for (int y = 0; y < dial.height(); ++y)
    for (int x = 0; x < dial.width(); ++x)
      if (std::hypot(x + 0.5 - dial::kCentre, y + 0.5 - dial::kCentre) < kClearRadius)
        marked += dial.pixel(x, y) != qRgba(255, 255, 255, 255);
  EXPECT_EQ(marked, 0);
}

struct RingCase {
  double radius;
  bool heavy;
  const char* what;
  friend std::ostream& operator<<(std::ostream& os, const RingCase& c) { return os << c.what; }
};

class SkyDialRingTest : public testing::TestWithParam<RingCase> {
 protected:
  QImage dial = assets::Picture(u"TK");
};

// Angles half-way between hour labels and clear of sign glyphs and separators.
constexpr double kClearAngles[] = {7.5,   37.5,  67.5,  97.5,  127.5, 157.5,
                                   187.5, 217.5, 247.5, 277.5, 307.5, 337.5};

TEST_P(SkyDialRingTest, CircleIsInkedAllRound) {
  const RingCase& c = GetParam();
  for (double angle : kClearAngles) {
    EXPECT_LT(DarkestOnRay(dial, kDialCentre, angle, c.radius - 0.6, c.radius + 0.6), kInk)
        << "angle " << angle;
    if (c.heavy) {
      // About 4 px wide: solid most of a pixel either side of the radius.
      for (double r : {c.radius - 0.8, c.radius + 0.8})
        EXPECT_LT(Luminance(PixelAt(dial, Polar(kDialCentre, r, angle))), kInk)
            << "angle " << angle << " r " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, SkyDialRingTest,
    testing::Values(
        RingCase{dial::kBorderRadius, true, "outer border"},
        RingCase{dial::kHourCircleRadius, false, "hour circle"},
        RingCase{dial::kConstellationInnerRadius, false, "inner circle of the constellation ring"},
        RingCase{dial::kSunEntryInnerRadius, true, "heavy circle inside the sun-entry ring"},
        RingCase{dial::kSignInnerRadius, false, "inner circle of the sign ring"},
        RingCase{dial::kSignDateInnerRadius, true, "heavy circle around the centre"}));

// The ink of each heavy circle is centred on its radius about the centre: a
// circle drawn off centre or at another radius moves its ink along the rays.
TEST_F(SkyDialTest, HeavyCirclesAreCentredOnTheDial) {
  constexpr double kWindow = 3.5, kTolerance = 0.5;
  for (double radius :
       {dial::kBorderRadius, dial::kSunEntryInnerRadius, dial::kSignDateInnerRadius}) {
    for (double angle : kClearAngles) {
      double ink = 0, moment = 0;
      for (double r = radius - kWindow; r <= radius + kWindow; r += 0.05) {
        const double w = 255 - LuminanceAt(dial, Polar(kDialCentre, r, angle));
        ink += w;
        moment += w * r;
      }
      EXPECT_NEAR(moment / ink, radius, kTolerance) << "radius " << radius << ", angle " << angle;
    }
  }
}

TEST_F(SkyDialTest, HourTicksStandOutwardEveryFifteenDegrees) {
  // A pixel inside the outer end of the ticks.
  constexpr double kTickMiddle = dial::kHourCircleRadius + dial::kHourTickLength - 1.0;
  for (int hour = 0; hour < 24; ++hour) {
    EXPECT_LT(
        DarkestOnRay(dial, kDialCentre, HourAngle(hour), kTickMiddle - 0.5, kTickMiddle + 0.5),
        kInk)
        << hour << "h";
    EXPECT_GT(Luminance(PixelAt(dial, Polar(kDialCentre, kTickMiddle, HourAngle(hour + 0.5)))),
              kPaper)
        << "between " << hour << "h and the next hour";
  }
}

// The boundaries where the sun enters each constellation (Widder, Stier, …).
class SunSymbolTest : public testing::TestWithParam<double> {
 protected:
  QImage dial = assets::Picture(u"TK");
};

// The program paints the sun on its circle: it lands on the symbols, which
// must cover that radius and 3 px outward at every constellation boundary.
TEST_P(SunSymbolTest, SymbolCoversTheSunsCircleAtTheBoundary) {
  const double angle = HourAngle(GetParam());
  for (double r = dial::kSunRadius; r <= dial::kSunRadius + 3.0; r += 0.5)
    EXPECT_LT(DarkestOnRay(dial, kDialCentre, angle, r - 0.5, r + 0.5), kInk) << "r " << r;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SunSymbolTest,
                         testing::ValuesIn(dial::kConstellationBoundaries));

// Between the boundaries the sun's dot lies on clean paper. The hours are the
// middles of the constellation sectors; mirrored about the 0h–12h line several
// would land on a symbol, so this also checks that the hours run
// counter-clockwise.
TEST_F(SkyDialTest, SunCircleIsClearBetweenTheSymbols) {
  constexpr double kDotRadius = dial::kDotRadius;
  const auto& boundaries = dial::kConstellationBoundaries;
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    const double next = i + 1 < boundaries.size()
                            ? boundaries[i + 1]
                            : boundaries[0] + ephemeris::constants::kHoursPerDay;
    const double hours = (boundaries[i] + next) / 2;
    const QPointF dot = Polar(kDialCentre, dial::kSunRadius, HourAngle(hours));
    for (double dy = -kDotRadius; dy <= kDotRadius; dy += 1) {
      for (double dx = -kDotRadius; dx <= kDotRadius; dx += 1) {
        if (dx * dx + dy * dy <= kDotRadius * kDotRadius) {
          ASSERT_GT(Luminance(PixelAt(dial, dot + QPointF(dx, dy))), kPaper) << hours << "h";
        }
      }
    }
  }
}

// ---------------------------------------------------------------- Mondphasen

namespace moons = geometry::moon_ring;

const QPointF kRingCentre(moons::kCentre, moons::kCentre);

enum class Lit { None, Right, Left, Both };

struct PhaseCase {
  int index;  // in the ring's phases, counter-clockwise from the new moon
  Lit lit;
  const char* phase;
  friend std::ostream& operator<<(std::ostream& os, const PhaseCase& c) { return os << c.phase; }
  double AngleDeg() const { return moons::kPhases[std::size_t(index)].degrees; }
  QPointF Centre() const {
    const geometry::Disc& disc = moons::kPhases[std::size_t(index)].disc;
    return {disc.x, disc.y};
  }
  double Diameter() const { return moons::kPhases[std::size_t(index)].disc.diameter; }
};

class MoonPhaseTest : public testing::TestWithParam<PhaseCase> {
 protected:
  QImage ring = assets::Picture(u"Mondphasen");
};

// The marker of a moon age falls on the marker's circle in the direction of
// its phase: that point lies on the phase's disc, which is not black there
// (earthshine shows even the new moon and the night sides faintly).
TEST_P(MoonPhaseTest, MarkerPointLiesOnTheDisc) {
  const PhaseCase& c = GetParam();
  const QPointF marker = Polar(kRingCentre, moons::kMarkerRadius, c.AngleDeg());
  const QPointF offset = marker - c.Centre();
  EXPECT_LT(std::hypot(offset.x(), offset.y()), c.Diameter() / 2 - 1);
  const QRgb at = PixelAt(ring, marker);
  EXPECT_GE(std::max({qRed(at), qGreen(at), qBlue(at)}), 12) << "pixel is black";
}

// The sun lights the side the phase says: mean brightness of strips at 0.9
// of the radius left and right of the centre, within the thinnest crescent.
TEST_P(MoonPhaseTest, LitFromTheRightSide) {
  const PhaseCase& c = GetParam();
  const double radius = c.Diameter() / 2;
  auto strip = [&](double side) {
    double sum = 0;
    int n = 0;
    for (double dy = -0.3 * radius; dy <= 0.3 * radius; dy += 1, ++n)
      sum += Luminance(PixelAt(ring, c.Centre() + QPointF(side * 0.9 * radius, dy)));
    return sum / n;
  };
  const double left = strip(-1), right = strip(1);
  constexpr double kSunlit = 90, kNight = 45;
  switch (c.lit) {
    case Lit::None:
      EXPECT_LT(left, kNight);
      EXPECT_LT(right, kNight);
      break;
    case Lit::Right:
      EXPECT_GT(right, kSunlit);
      EXPECT_LT(left, kNight);
      break;
    case Lit::Left:
      EXPECT_GT(left, kSunlit);
      EXPECT_LT(right, kNight);
      break;
    case Lit::Both:
      EXPECT_GT(left, kSunlit);
      EXPECT_GT(right, kSunlit);
      break;
  }
}

// The phases in the ring's order; waxing phases are lit from the right,
// waning ones from the left.
INSTANTIATE_TEST_SUITE_P(Phases, MoonPhaseTest,
                         testing::Values(PhaseCase{0, Lit::None, "new moon"},
                                         PhaseCase{1, Lit::Right, "waxing crescent"},
                                         PhaseCase{2, Lit::Right, "first quarter"},
                                         PhaseCase{3, Lit::Right, "waxing gibbous"},
                                         PhaseCase{4, Lit::Both, "full moon"},
                                         PhaseCase{5, Lit::Left, "waning gibbous"},
                                         PhaseCase{6, Lit::Left, "last quarter"},
                                         PhaseCase{7, Lit::Left, "waning crescent"}));

TEST(MoonRingTest, NewMoonIsRingedInLightBlue) {
  const QImage ring = assets::Picture(u"Mondphasen");
  const QPointF centre(moons::kPhases[0].disc.x, moons::kPhases[0].disc.y);
  for (int k = 0; k < 24; ++k) {
    const double angle = 15.0 * k;
    const QRgb on = PixelAt(ring, Polar(centre, moons::kNewMoonRingRadius, angle));
    EXPECT_GT(qBlue(on), 120) << "angle " << angle;
    EXPECT_GT(qBlue(on) - qRed(on), 80) << "angle " << angle;
    EXPECT_GT(qGreen(on), 60) << "angle " << angle;
    const QRgb inside = PixelAt(ring, Polar(centre, 40.0, angle));
    EXPECT_LT(qBlue(inside), 60) << "angle " << angle << ": the ring is thin";
  }
}

TEST(MoonRingTest, BackgroundIsBlackBetweenTheDiscs) {
  const QImage ring = assets::Picture(u"Mondphasen");
  // Corners, and the gaps between the earth's square and the moons around it.
  for (QPoint p :
       {QPoint(2, 2), QPoint(397, 2), QPoint(2, 397), QPoint(397, 397), QPoint(200, 125),
        QPoint(125, 200), QPoint(265, 200), QPoint(200, 280), QPoint(150, 130), QPoint(250, 270)})
    EXPECT_EQ(ring.pixel(p), qRgba(0, 0, 0, 255)) << p.x() << "," << p.y();
}

TEST(MoonRingTest, EarthSitsInTheMiddleOnAVeryDarkSquare) {
  const QImage ring = assets::Picture(u"Mondphasen");
  const QPoint middle(static_cast<int>(moons::kEarth.x), static_cast<int>(moons::kEarth.y));
  const QRgb earth = ring.pixel(middle);
  EXPECT_GT(std::max({qRed(earth), qGreen(earth), qBlue(earth)}), 40);
  // The square about the earth: 3 px inside its corners it is very dark but
  // not the black of space.
  const QPoint inside(static_cast<int>(moons::kBackdropWidth / 2) - 3,
                      static_cast<int>(moons::kBackdropHeight / 2) - 3);
  for (QPoint corner : {middle - inside, middle + inside, middle + QPoint(inside.x(), -inside.y()),
                        middle + QPoint(-inside.x(), inside.y())}) {
    const QRgb c = ring.pixel(corner);
    EXPECT_LT(Luminance(c), 30) << corner.x() << "," << corner.y();
    EXPECT_NE(c, qRgba(0, 0, 0, 255)) << corner.x() << "," << corner.y();
  }
}

// ---------------------------------------------------------------- Tagbogen_D

// The day arc plots hour k (0 to 26 after 0 h of the captured date) at
// column kZeroHourColumn + kPxPerHour·k and altitude a at row
// kZeroDegreeRow − a: the centres of its dots, in painter coordinates. Every
// line of the grid's scale is 2 px wide with its coordinate between its two
// pixels: the line at c fills pixels c − 1 and c.
namespace arc = geometry::day_arc;
constexpr int kZeroHourColumn = arc::kFirstColumn;
constexpr int kPxPerHour = arc::kColumnStep;
constexpr int kZeroDegreeRow = arc::kZeroRow;
constexpr int kLastHour = arc::kHours - 1;  // 2 h of the next day

constexpr int HourColumn(int hour) { return kZeroHourColumn + kPxPerHour * hour; }
constexpr int AltitudeRow(int degrees) { return kZeroDegreeRow - degrees; }

enum class Ink { DarkGrey, Dark, Brown, Red, MidGrey };

std::ostream& operator<<(std::ostream& os, Ink ink) {
  constexpr const char* kNames[] = {"dark grey", "dark", "brown", "red", "mid grey"};
  return os << kNames[static_cast<int>(ink)];
}

bool HasInk(QRgb c, Ink ink) {
  switch (ink) {
    case Ink::DarkGrey: return DarkGrey(c);
    case Ink::Dark: return Dark(c);
    case Ink::Brown: return Brown(c);
    case Ink::Red: return Red(c);
    case Ink::MidGrey: return MidGrey(c);
  }
  return false;
}

class DayArcGridTest : public testing::Test {
 protected:
  QImage grid = assets::Picture(u"Tagbogen_D");
  bool Inked(int x, int y, Ink ink) const { return HasInk(grid.pixel(x, y), ink); }
  int Count(const QRect& box, Ink ink) const {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += Inked(x, y, ink);
    return n;
  }
};

TEST_F(DayArcGridTest, LightGreyMarginAroundTheFrame) {
  const int right = arc::kWidth - 2, bottom = arc::kHeight - 2;
  for (QPoint p : {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom),
                   QPoint(500, arc::kFrameTop - 3), QPoint(500, arc::kFrameBottom + 3),
                   QPoint(1, 200), QPoint(arc::kFrameRight + 3, 200)}) {
    const QRgb c = grid.pixel(p);
    EXPECT_NEAR(qRed(c), 237, 4) << p.x() << "," << p.y();
    EXPECT_NEAR(qGreen(c), 237, 4) << p.x() << "," << p.y();
    EXPECT_NEAR(qBlue(c), 240, 4) << p.x() << "," << p.y();
  }
}

// The frame: 2 px wide inside its outer corners.
TEST_F(DayArcGridTest, FrameIsTwoPixelsWide) {
  static_assert(arc::kFrameWidth == 2);
  for (int x : {10, 500, 990})
    for (int y : {arc::kFrameTop, arc::kFrameTop + 1, arc::kFrameBottom - 1, arc::kFrameBottom})
      EXPECT_TRUE(Inked(x, y, Ink::Dark)) << x << "," << y;
  for (int y : {20, 200, 380})
    for (int x : {arc::kFrameLeft, arc::kFrameLeft + 1, arc::kFrameRight - 1, arc::kFrameRight})
      EXPECT_TRUE(Inked(x, y, Ink::Dark)) << x << "," << y;
  for (QPoint p : {QPoint(500, arc::kFrameTop - 1), QPoint(500, arc::kFrameBottom + 1),
                   QPoint(arc::kFrameLeft - 1, 200), QPoint(arc::kFrameRight + 1, 200)})
    EXPECT_FALSE(Inked(p.x(), p.y(), Ink::Dark)) << "outside " << p.x() << "," << p.y();
}

TEST_F(DayArcGridTest, PaleYellowGraphPaperInside) {
  // Every block an hour wide and 30° high holds both paper and a ruling line.
  for (QPoint corner : {QPoint(100, 60), QPoint(600, 240), QPoint(850, 320)}) {
    int lightest = 0, bluest = 255, yellowest = 255;
    for (int y = corner.y(); y < corner.y() + 30; ++y)
      for (int x = corner.x(); x < corner.x() + kPxPerHour; ++x) {
        const QRgb c = grid.pixel(x, y);
        if (Luminance(c) > lightest) {
          lightest = Luminance(c);
          bluest = qBlue(c);
        }
        yellowest = std::min(yellowest, qBlue(c));
      }
    EXPECT_GT(lightest, 230) << corner.x() << "," << corner.y();
    EXPECT_NEAR(bluest, 180, 15) << "paper colour at " << corner.x() << "," << corner.y();
    EXPECT_LT(yellowest, 140) << "no ruling near " << corner.x() << "," << corner.y();
  }
}

// A yellow ruling line: bluer than ink would be, yellower than the paper.
bool Ruled(QRgb c) { return Luminance(c) > 190 && Luminance(c) < kPaper && qBlue(c) < 160; }

// The ruling follows the plot's scale: a line on the row of every 10°
// (1 px, the row at which the program plots that altitude) and on the pixel
// in the middle of every half hour, with paper half-way between.
TEST_F(DayArcGridTest, RulingFollowsThePlotsScale) {
  // Columns and rows clear of the axes, their ticks and labels.
  const int columns[] = {HourColumn(5) + 20, HourColumn(15) + 20};
  const int rows[] = {60, 340};
  for (int degrees = -190; degrees <= 180; degrees += 10) {
    if (degrees == 0 || std::abs(degrees) == 90) continue;  // under the axis and the ±90° lines
    for (int x : columns) {
      EXPECT_TRUE(Ruled(grid.pixel(x, AltitudeRow(degrees)))) << degrees << "° at x " << x;
      EXPECT_FALSE(Ruled(grid.pixel(x, AltitudeRow(degrees) - 5))) << degrees + 5 << "°";
    }
  }
  for (int hour = 0; hour <= kLastHour; ++hour) {
    for (int y : rows) {
      const int halfHour = HourColumn(hour) + kPxPerHour / 2;  // pixel 17 to 18 past the hour
      EXPECT_TRUE(Ruled(grid.pixel(halfHour, y))) << hour << ".5 h at row " << y;
      EXPECT_FALSE(Ruled(grid.pixel(halfHour - 8, y))) << hour << ".25 h at row " << y;
      if (hour > 0) {  // the 0 h line lies under the altitude axis
        EXPECT_TRUE(Ruled(grid.pixel(HourColumn(hour), y))) << hour << " h at row " << y;
      }
    }
  }
}

// A line of the scale, 2 px wide, sampled where nothing crosses it.
struct ScaleLineCase {
  Qt::Orientation orientation;
  int at;                    // its coordinate: it fills pixels at − 1 and at
  std::vector<int> samples;  // positions along it
  int end, beyond;           // the last position it fills and one it does not reach
  int start, before;         // the same at its other end
  Ink ink;
  const char* what;
  friend std::ostream& operator<<(std::ostream& os, const ScaleLineCase& c) { return os << c.what; }
};

class DayArcScaleLineTest : public DayArcGridTest,
                            public testing::WithParamInterface<ScaleLineCase> {
 protected:
  // Pixel `across` pixels off the line's coordinate, at position `along`.
  bool InkedAt(int along, int across) const {
    const ScaleLineCase& c = GetParam();
    const int off = c.at + across;
    return c.orientation == Qt::Horizontal ? Inked(along, off, c.ink) : Inked(off, along, c.ink);
  }
};

TEST_P(DayArcScaleLineTest, IsTwoPixelsWideAroundItsCoordinate) {
  for (int along : GetParam().samples) {
    EXPECT_TRUE(InkedAt(along, -1)) << "at " << along;
    EXPECT_TRUE(InkedAt(along, 0)) << "at " << along;
    EXPECT_FALSE(InkedAt(along, -2)) << "at " << along;
    EXPECT_FALSE(InkedAt(along, 1)) << "at " << along;
  }
}

TEST_P(DayArcScaleLineTest, EndsWhereTheGridSays) {
  const ScaleLineCase& c = GetParam();
  EXPECT_TRUE(InkedAt(c.end, -1) || InkedAt(c.end, 0)) << "end " << c.end;
  EXPECT_FALSE(InkedAt(c.beyond, -1) || InkedAt(c.beyond, 0)) << "beyond " << c.beyond;
  EXPECT_TRUE(InkedAt(c.start, -1) || InkedAt(c.start, 0)) << "start " << c.start;
  EXPECT_FALSE(InkedAt(c.before, -1) || InkedAt(c.before, 0)) << "before " << c.before;
}

// Where the chart puts 0 h, 0°, +90° and −90°; the axes run into their
// arrow heads, whose tips stand clear of the shafts.
INSTANTIATE_TEST_SUITE_P(
    Lines, DayArcScaleLineTest,
    testing::Values(ScaleLineCase{Qt::Vertical,
                                  kZeroHourColumn,
                                  {60, 100, 200, 300, 370},
                                  arc::kAltitudeAxisBottom,
                                  arc::kAltitudeAxisBottom + 3,
                                  arc::kAltitudeArrowTip + 4,
                                  arc::kAltitudeArrowTip - 3,
                                  Ink::Brown,
                                  "altitude axis: 0 h, the dots' first column"},
                    ScaleLineCase{Qt::Horizontal,
                                  kZeroDegreeRow,
                                  {40, 315, 600, 945},
                                  arc::kTimeArrowTip - 4,
                                  arc::kTimeArrowTip + 2,
                                  arc::kTimeAxisLeft + 1,
                                  arc::kTimeAxisLeft - 4,
                                  Ink::DarkGrey,
                                  "time axis: 0 deg"},
                    ScaleLineCase{Qt::Horizontal,
                                  AltitudeRow(arc::kLimitDegrees),
                                  {40, 300, 600, 900},
                                  arc::kLimitLineRight,
                                  arc::kLimitLineRight + 7,
                                  arc::kLimitLineLeft,
                                  arc::kLimitLineLeft - 4,
                                  Ink::Dark,
                                  "+90 deg line"},
                    ScaleLineCase{Qt::Horizontal,
                                  AltitudeRow(-arc::kLimitDegrees),
                                  {40, 300, 600, 900},
                                  arc::kLimitLineRight,
                                  arc::kLimitLineRight + 7,
                                  arc::kLimitLineLeft,
                                  arc::kLimitLineLeft - 4,
                                  Ink::Dark,
                                  "-90 deg line"}));

// Hours 1 to 26: hour k of the plot in its column.
class DayArcHourTest : public DayArcGridTest, public testing::WithParamInterface<int> {};

TEST_P(DayArcHourTest, TickCrossesTheTimeAxisOnTheHoursColumn) {
  const int x = HourColumn(GetParam());
  for (int y : {kZeroDegreeRow - 5, kZeroDegreeRow + 4}) {  // above and below the axis
    EXPECT_TRUE(Inked(x - 1, y, Ink::DarkGrey)) << "x " << x - 1 << ", y " << y;
    EXPECT_TRUE(Inked(x, y, Ink::DarkGrey)) << "x " << x << ", y " << y;
    EXPECT_FALSE(Inked(x - 2, y, Ink::Dark)) << "x " << x - 2 << ", y " << y;
    EXPECT_FALSE(Inked(x + 1, y, Ink::Dark)) << "x " << x + 1 << ", y " << y;
    EXPECT_FALSE(Inked(x + kPxPerHour / 2, y, Ink::Dark)) << "half an hour later";
  }
}

// The label hangs below its tick, within half an hour either side: dark, the
// noon in red, and 25 and 26 h, labelled 1 and 2 of the next day, in grey.
TEST_P(DayArcHourTest, LabelHangsCentredBelowItsTick) {
  const int hour = GetParam();
  const Ink ink = hour == 12 ? Ink::Red : hour > 24 ? Ink::MidGrey : Ink::DarkGrey;
  constexpr int kTop = 201, kBottom = 232;  // below the tick, above the −30° label
  const int x = HourColumn(hour);
  const int left = Count(QRect(QPoint(x - 14, kTop), QPoint(x - 1, kBottom)), ink);
  const int right = Count(QRect(QPoint(x, kTop), QPoint(x + 13, kBottom)), ink);
  EXPECT_GT(left, 10) << ink;
  EXPECT_GT(right, 10) << ink;
  const int tolerance = (left + right) / 3;
  EXPECT_NEAR(left, right, tolerance) << "not centred on column " << x;
  for (int y = kTop; y <= kBottom; ++y)
    EXPECT_FALSE(Inked(x + kPxPerHour / 2, y, Ink::Dark) || Inked(x + kPxPerHour / 2, y, ink))
        << "label reaches half an hour later, row " << y;
}

INSTANTIATE_TEST_SUITE_P(Hours, DayArcHourTest, testing::Range(1, kLastHour + 1));

TEST_F(DayArcGridTest, ZeroLabelStandsLeftOfTheOrigin) {
  EXPECT_GT(Count(QRect(QPoint(5, 201), QPoint(kZeroHourColumn - 7, 232)), Ink::DarkGrey), 20);
}

// Altitude ticks every 10° from −90° to +90°, standing out left of the axis.
class DayArcAltitudeTickTest : public DayArcGridTest, public testing::WithParamInterface<int> {};

TEST_P(DayArcAltitudeTickTest, TickStandsOnTheRowOfItsAltitude) {
  const int degrees = GetParam();
  const int y = AltitudeRow(degrees);
  constexpr int kTickEnd = kZeroHourColumn - arc::kTickHalfLength;
  for (int x : {kTickEnd, kTickEnd + 1}) {
    EXPECT_TRUE(Inked(x, y - 1, Ink::Brown)) << degrees << "° at x " << x;
    EXPECT_TRUE(Inked(x, y, Ink::Brown)) << degrees << "° at x " << x;
    EXPECT_FALSE(Inked(x, y - 2, Ink::Brown)) << degrees << "° at x " << x;
    EXPECT_FALSE(Inked(x, y + 1, Ink::Brown)) << degrees << "° at x " << x;
    EXPECT_FALSE(Inked(x, y - 5, Ink::Brown)) << degrees + 5 << "°";
  }
  EXPECT_FALSE(Inked(kTickEnd - 1, y, Ink::Brown)) << degrees << "°: no longer than its half";
}

INSTANTIATE_TEST_SUITE_P(EveryTenDegrees, DayArcAltitudeTickTest,
                         testing::Range(-arc::kLimitDegrees, arc::kLimitDegrees + 1,
                                        arc::kDegreesPerTick));

// Midnight at the end of the captured date, 24 h: a grey dashed line between
// the ±90° lines, broken at the axis and the hour labels.
TEST_F(DayArcGridTest, MidnightLineIsGreyAndDashed) {
  const int x = HourColumn(24);
  const struct {
    int top, bottom;
  } stretches[] = {{AltitudeRow(arc::kLimitDegrees) + 1, kZeroDegreeRow - 7},
                   {240, AltitudeRow(-arc::kLimitDegrees) - 2}};
  for (const auto& s : stretches) {
    int dashed = 0;
    for (int y = s.top; y <= s.bottom; ++y) {
      EXPECT_EQ(Inked(x - 1, y, Ink::MidGrey), Inked(x, y, Ink::MidGrey)) << "row " << y;
      dashed += Inked(x, y, Ink::MidGrey);
      EXPECT_FALSE(Inked(x - 2, y, Ink::MidGrey) || Inked(x + 1, y, Ink::MidGrey)) << "row " << y;
    }
    const int rows = s.bottom - s.top + 1;
    EXPECT_GT(dashed, rows / 3) << "rows " << s.top << " to " << s.bottom;
    EXPECT_LT(dashed, 2 * rows / 3) << "rows " << s.top << " to " << s.bottom;
  }
  for (int y : {AltitudeRow(arc::kLimitDegrees) - 4, AltitudeRow(-arc::kLimitDegrees) + 4})
    EXPECT_FALSE(Inked(x, y, Ink::MidGrey)) << "beyond the ±90° lines, row " << y;
}

// Labels of altitude: one column at the right edge, above the line of a
// positive altitude and below that of a negative one, right of the last
// hour's dots, so that no dot covers them.
struct AltitudeLabelCase {
  int degrees;
  Ink ink;
  const char* text;
  friend std::ostream& operator<<(std::ostream& os, const AltitudeLabelCase& c) {
    return os << c.text;
  }
};

class DayArcAltitudeLabelTest : public DayArcGridTest,
                                public testing::WithParamInterface<AltitudeLabelCase> {};

TEST_P(DayArcAltitudeLabelTest, StandsBesideItsLineRightOfTheLastDot) {
  const AltitudeLabelCase& c = GetParam();
  const int y = AltitudeRow(c.degrees);
  const int top = c.degrees > 0 ? y - 26 : y + 2, bottom = c.degrees > 0 ? y - 3 : y + 25;
  constexpr int kLastDotRight = HourColumn(kLastHour) + arc::kDotRadius - 1;
  constexpr int kPaperRight = arc::kFrameRight - arc::kFrameWidth;
  EXPECT_GT(Count(QRect(QPoint(kLastDotRight + 1, top), QPoint(kPaperRight, bottom)), c.ink), 40);
  for (int row = top; row <= bottom; ++row)
    for (int x = kLastDotRight - 20; x <= kLastDotRight; ++x)
      ASSERT_GT(Luminance(grid.pixel(x, row)), 190) << "ink at " << x << "," << row;
}

INSTANTIATE_TEST_SUITE_P(Labels, DayArcAltitudeLabelTest,
                         testing::Values(AltitudeLabelCase{90, Ink::DarkGrey, "+90°"},
                                         AltitudeLabelCase{60, Ink::Brown, "+60°"},
                                         AltitudeLabelCase{30, Ink::Brown, "+30°"},
                                         AltitudeLabelCase{-30, Ink::Brown, "-30°"},
                                         AltitudeLabelCase{-60, Ink::Brown, "-60°"},
                                         AltitudeLabelCase{-90, Ink::DarkGrey, "-90°"}));

// The axis titles: "t / h" above the time axis' arrow, "H / °" right of the
// altitude axis' arrow.
TEST_F(DayArcGridTest, AxisTitlesBesideTheArrows) {
  EXPECT_GT(
      Count(QRect(QPoint(920, 160), QPoint(arc::kTimeArrowTip, kZeroDegreeRow - 8)), Ink::DarkGrey),
      40);
  EXPECT_GT(Count(QRect(QPoint(kZeroHourColumn + 8, 20), QPoint(100, 50)), Ink::Brown), 40);
}

}  // namespace

namespace {

// The embedded pixels are exactly those of the committed PNG files.
TEST(EmbeddedPictures, MatchTheCommittedPngFiles) {
  for (const char* name : {"TK", "Mondphasen", "Tagbogen_D"}) {
    const QString file = QStringLiteral(ZENITRION_ASSETS_DIR "/%1.png").arg(QLatin1String(name));
    const QImage png = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull()) << name;
    EXPECT_EQ(assets::Picture(QString::fromLatin1(name)), png) << name;
  }
}

}  // namespace
