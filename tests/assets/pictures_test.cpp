// The three built-in pictures as the program loads them: size, opacity and the
// geometry that the chart drawing relies on, checked by sampling pixels.
//
// TK and Mondphasen are placed in painter coordinates: pixel (i, j) covers the
// square [i, i + 1) × [j, j + 1), so a point belongs to the pixel of its
// floor. Tagbogen_D is laid out by pixel index (its axes fill rows 191–192
// and columns 28–29).
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QString>
#include <cmath>
#include <numbers>
#include <ostream>

namespace {

// Luminance limits for ink and for paper, 0–255.
constexpr int kInk = 100;
constexpr int kPaper = 235;

int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

QPointF polar(QPointF centre, double radius, double angleDeg) {
  const double a = angleDeg * std::numbers::pi / 180.0;
  return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

QRgb pixelAt(const QImage& image, QPointF p) {
  return image.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

// Luminance at a point, interpolated between pixel centres.
double luminanceAt(const QImage& image, QPointF p) {
  const double x = p.x() - 0.5, y = p.y() - 0.5;
  const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
  const double fx = x - i, fy = y - j;
  auto l = [&](int a, int b) { return double(luminance(image.pixel(a, b))); };
  return (1 - fy) * ((1 - fx) * l(i, j) + fx * l(i + 1, j)) +
         fy * ((1 - fx) * l(i, j + 1) + fx * l(i + 1, j + 1));
}

// Darkest luminance along a ray from radius r0 to r1.
double darkestOnRay(const QImage& image, QPointF centre, double angleDeg, double r0, double r1) {
  double darkest = 255;
  for (double r = r0; r <= r1 + 1e-9; r += 0.1)
    darkest = std::min(darkest, double(luminance(pixelAt(image, polar(centre, r, angleDeg)))));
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
  const QImage image = assets::picture(QString::fromUtf16(c.name));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);
  int translucent = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) translucent += qAlpha(image.pixel(x, y)) != 255;
  EXPECT_EQ(translucent, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PictureTest,
                         testing::Values(PictureCase{u"TK", 428, 428},
                                         PictureCase{u"Mondphasen", 400, 400},
                                         PictureCase{u"Tagbogen_D", 1000, 400}));

TEST(PictureLookupTest, UnknownNamesGiveANullImage) {
  for (const char16_t* name :
       {u"", u"tk", u"TK.png", u"Mondphase", u"Tagbogen", u":/pictures/TK.png"})
    EXPECT_TRUE(assets::picture(QString::fromUtf16(name)).isNull())
        << QString::fromUtf16(name).toStdString();
}

TEST(PictureLookupTest, EachCallGivesAnIndependentCopy) {
  QImage painted = assets::picture(u"TK");
  painted.fill(Qt::black);
  EXPECT_EQ(assets::picture(u"TK").pixel(212, 212), qRgba(255, 255, 255, 255));
}

// ---------------------------------------------------------------- TK

const QPointF kDialCentre(212, 212);

double hourAngle(double hours) { return 90.0 + 15.0 * hours; }

class SkyDialTest : public testing::Test {
 protected:
  QImage dial = assets::picture(u"TK");
};

// The centre disc holds the earth (radius 10), its label (167–257 × 230–250)
// and the moon's dots (radius 48 ± 5): nothing else may be drawn there.
TEST_F(SkyDialTest, CentreDiscIsEmptyWhite) {
  constexpr double kClearRadius = 73.5;
  int marked = 0;
  for (int y = 0; y < dial.height(); ++y)
    for (int x = 0; x < dial.width(); ++x)
      if (std::hypot(x + 0.5 - 212, y + 0.5 - 212) < kClearRadius)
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
  QImage dial = assets::picture(u"TK");
};

// Angles half-way between hour labels and clear of sign glyphs and separators.
constexpr double kClearAngles[] = {7.5,   37.5,  67.5,  97.5,  127.5, 157.5,
                                   187.5, 217.5, 247.5, 277.5, 307.5, 337.5};

TEST_P(SkyDialRingTest, CircleIsInkedAllRound) {
  const RingCase& c = GetParam();
  for (double angle : kClearAngles) {
    EXPECT_LT(darkestOnRay(dial, kDialCentre, angle, c.radius - 0.6, c.radius + 0.6), kInk)
        << "angle " << angle;
    if (c.heavy) {
      // About 4 px wide: solid most of a pixel either side of the radius.
      for (double r : {c.radius - 0.8, c.radius + 0.8})
        EXPECT_LT(luminance(pixelAt(dial, polar(kDialCentre, r, angle))), kInk)
            << "angle " << angle << " r " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rings, SkyDialRingTest,
    testing::Values(RingCase{199.6, true, "outer border"}, RingCase{180.5, false, "hour circle"},
                    RingCase{154.4, false, "inner circle of the constellation ring"},
                    RingCase{124.7, true, "heavy circle inside the sun-entry ring"},
                    RingCase{103.4, false, "inner circle of the sign ring"},
                    RingCase{76.8, true, "heavy circle around the centre"}));

// The ink of each heavy circle is centred on its radius about (212, 212): a
// circle drawn off centre or at another radius moves its ink along the rays.
TEST_F(SkyDialTest, HeavyCirclesAreCentredOnTheDial) {
  constexpr double kWindow = 3.5, kTolerance = 0.5;
  for (double radius : {199.6, 124.7, 76.8}) {
    for (double angle : kClearAngles) {
      double ink = 0, moment = 0;
      for (double r = radius - kWindow; r <= radius + kWindow; r += 0.05) {
        const double w = 255 - luminanceAt(dial, polar(kDialCentre, r, angle));
        ink += w;
        moment += w * r;
      }
      EXPECT_NEAR(moment / ink, radius, kTolerance) << "radius " << radius << ", angle " << angle;
    }
  }
}

TEST_F(SkyDialTest, HourTicksStandOutwardEveryFifteenDegrees) {
  constexpr double kTickMiddle = 183.5;  // ticks run from 180.5 to about 184.5
  for (int hour = 0; hour < 24; ++hour) {
    EXPECT_LT(
        darkestOnRay(dial, kDialCentre, hourAngle(hour), kTickMiddle - 0.5, kTickMiddle + 0.5),
        kInk)
        << hour << "h";
    EXPECT_GT(luminance(pixelAt(dial, polar(kDialCentre, kTickMiddle, hourAngle(hour + 0.5)))),
              kPaper)
        << "between " << hour << "h and the next hour";
  }
}

struct BoundaryCase {
  double hours;
  const char* date;  // printed beside the symbol
  friend std::ostream& operator<<(std::ostream& os, const BoundaryCase& c) { return os << c.date; }
};

class SunSymbolTest : public testing::TestWithParam<BoundaryCase> {
 protected:
  QImage dial = assets::picture(u"TK");
};

// The program paints the sun at radius 146: it lands on the symbols, which
// must cover radius 146 to 149 at every constellation boundary.
TEST_P(SunSymbolTest, SymbolCoversRadius146To149AtTheBoundary) {
  const double angle = hourAngle(GetParam().hours);
  for (double r = 146.0; r <= 149.0; r += 0.5)
    EXPECT_LT(darkestOnRay(dial, kDialCentre, angle, r - 0.5, r + 0.5), kInk) << "r " << r;
}

// Sun-entry dates and boundaries from the constellation table of the dial.
INSTANTIATE_TEST_SUITE_P(Boundaries, SunSymbolTest,
                         testing::Values(BoundaryCase{1.7, "18.4."}, BoundaryCase{3.3, "13.5."},
                                         BoundaryCase{5.9, "21.6."}, BoundaryCase{7.85, "20.7."},
                                         BoundaryCase{9.1, "10.8."}, BoundaryCase{11.25, "16.9."},
                                         BoundaryCase{14.1, "30.10."}, BoundaryCase{15.6, "22.11."},
                                         BoundaryCase{16.3, "29.11."}, BoundaryCase{17.7, "18.12."},
                                         BoundaryCase{20.2, "19.1."}, BoundaryCase{22.05, "16.2."},
                                         BoundaryCase{23.5, "12.3."}));

// Between the boundaries the sun's dot (radius 5 at radius 146) lies on clean
// paper. The hours are the middles of the constellation sectors; mirrored
// about the 0h–12h line several would land on a symbol, so this also checks
// that the hours run counter-clockwise.
TEST_F(SkyDialTest, SunCircleIsClearBetweenTheSymbols) {
  constexpr double kDotRadius = 5.0;
  for (double hours :
       {2.5, 4.6, 6.875, 8.475, 10.175, 12.675, 14.85, 15.95, 17.0, 18.95, 21.125, 22.775, 0.6}) {
    const QPointF dot = polar(kDialCentre, 146.0, hourAngle(hours));
    for (double dy = -kDotRadius; dy <= kDotRadius; dy += 1) {
      for (double dx = -kDotRadius; dx <= kDotRadius; dx += 1) {
        if (dx * dx + dy * dy <= kDotRadius * kDotRadius) {
          ASSERT_GT(luminance(pixelAt(dial, dot + QPointF(dx, dy))), kPaper) << hours << "h";
        }
      }
    }
  }
}

// ---------------------------------------------------------------- Mondphasen

const QPointF kRingCentre(200, 200);
constexpr double kMarkerRadius = 146;

enum class Lit { None, Right, Left, Both };

struct PhaseCase {
  double angleDeg;
  QPointF centre;
  double diameter;
  Lit lit;
  const char* phase;
  friend std::ostream& operator<<(std::ostream& os, const PhaseCase& c) { return os << c.phase; }
};

class MoonPhaseTest : public testing::TestWithParam<PhaseCase> {
 protected:
  QImage ring = assets::picture(u"Mondphasen");
};

// The marker of a moon age falls at radius 146 in the direction of its phase:
// that point lies on the phase's disc, which is not black there (earthshine
// shows even the new moon and the night sides faintly).
TEST_P(MoonPhaseTest, MarkerPointLiesOnTheDisc) {
  const PhaseCase& c = GetParam();
  const QPointF marker = polar(kRingCentre, kMarkerRadius, c.angleDeg);
  const QPointF offset = marker - c.centre;
  EXPECT_LT(std::hypot(offset.x(), offset.y()), c.diameter / 2 - 1);
  const QRgb at = pixelAt(ring, marker);
  EXPECT_GE(std::max({qRed(at), qGreen(at), qBlue(at)}), 12) << "pixel is black";
}

// The sun lights the side the phase says: mean brightness of strips at 0.9
// of the radius left and right of the centre, within the thinnest crescent.
TEST_P(MoonPhaseTest, LitFromTheRightSide) {
  const PhaseCase& c = GetParam();
  const double radius = c.diameter / 2;
  auto strip = [&](double side) {
    double sum = 0;
    int n = 0;
    for (double dy = -0.3 * radius; dy <= 0.3 * radius; dy += 1, ++n)
      sum += luminance(pixelAt(ring, c.centre + QPointF(side * 0.9 * radius, dy)));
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

// Disc centres and diameters on the ring; waxing phases are lit from
// the right, waning ones from the left.
INSTANTIATE_TEST_SUITE_P(
    Phases, MoonPhaseTest,
    testing::Values(PhaseCase{0, {340.5, 200.5}, 89, Lit::None, "new moon"},
                    PhaseCase{45, {298.5, 89}, 89, Lit::Right, "waxing crescent"},
                    PhaseCase{90, {193.5, 50}, 88, Lit::Right, "first quarter"},
                    PhaseCase{135, {98, 89.5}, 100, Lit::Right, "waxing gibbous"},
                    PhaseCase{180, {55, 199}, 103, Lit::Both, "full moon"},
                    PhaseCase{225, {99.5, 310}, 97, Lit::Left, "waning gibbous"},
                    PhaseCase{270, {192.5, 349.5}, 90, Lit::Left, "last quarter"},
                    PhaseCase{315, {297, 313}, 88, Lit::Left, "waning crescent"}));

TEST(MoonRingTest, NewMoonIsRingedInLightBlueAtRadius44_5) {
  const QImage ring = assets::picture(u"Mondphasen");
  const QPointF centre(340.5, 200.5);
  for (int k = 0; k < 24; ++k) {
    const double angle = 15.0 * k;
    const QRgb on = pixelAt(ring, polar(centre, 44.5, angle));
    EXPECT_GT(qBlue(on), 120) << "angle " << angle;
    EXPECT_GT(qBlue(on) - qRed(on), 80) << "angle " << angle;
    EXPECT_GT(qGreen(on), 60) << "angle " << angle;
    const QRgb inside = pixelAt(ring, polar(centre, 40.0, angle));
    EXPECT_LT(qBlue(inside), 60) << "angle " << angle << ": the ring is thin";
  }
}

TEST(MoonRingTest, BackgroundIsBlackBetweenTheDiscs) {
  const QImage ring = assets::picture(u"Mondphasen");
  // Corners, and the gaps between the earth's square and the moons around it.
  for (QPoint p :
       {QPoint(2, 2), QPoint(397, 2), QPoint(2, 397), QPoint(397, 397), QPoint(200, 125),
        QPoint(125, 200), QPoint(265, 200), QPoint(200, 280), QPoint(150, 130), QPoint(250, 270)})
    EXPECT_EQ(ring.pixel(p), qRgba(0, 0, 0, 255)) << p.x() << "," << p.y();
}

TEST(MoonRingTest, EarthSitsInTheMiddleOnAVeryDarkSquare) {
  const QImage ring = assets::picture(u"Mondphasen");
  const QRgb earth = ring.pixel(192, 202);
  EXPECT_GT(std::max({qRed(earth), qGreen(earth), qBlue(earth)}), 40);
  // The square, about 86 × 92 px about (192, 202): its corners are very dark
  // but not the black of space.
  for (QPoint corner : {QPoint(152, 159), QPoint(232, 159), QPoint(152, 245), QPoint(232, 245)}) {
    const QRgb c = ring.pixel(corner);
    EXPECT_LT(luminance(c), 30) << corner.x() << "," << corner.y();
    EXPECT_NE(c, qRgba(0, 0, 0, 255)) << corner.x() << "," << corner.y();
  }
}

// ---------------------------------------------------------------- Tagbogen_D

class DayArcGridTest : public testing::Test {
 protected:
  QImage grid = assets::picture(u"Tagbogen_D");
  bool dark(int x, int y) const { return luminance(grid.pixel(x, y)) < kInk; }
  bool brown(int x, int y) const {
    const QRgb c = grid.pixel(x, y);
    return qRed(c) - qBlue(c) > 60 && qRed(c) > qGreen(c) + 30 && luminance(c) < 130;
  }
};

TEST_F(DayArcGridTest, LightGreyMarginAroundTheFrame) {
  for (QPoint p : {QPoint(1, 1), QPoint(998, 1), QPoint(1, 398), QPoint(998, 398), QPoint(500, 4),
                   QPoint(500, 395), QPoint(1, 200), QPoint(996, 200)}) {
    const QRgb c = grid.pixel(p);
    EXPECT_NEAR(qRed(c), 237, 4) << p.x() << "," << p.y();
    EXPECT_NEAR(qGreen(c), 237, 4) << p.x() << "," << p.y();
    EXPECT_NEAR(qBlue(c), 240, 4) << p.x() << "," << p.y();
  }
}

// The frame: 2 px wide, outer corners (3, 7) and (993, 392).
TEST_F(DayArcGridTest, FrameIsTwoPixelsWide) {
  for (int x : {10, 500, 990})
    for (int y : {7, 8, 391, 392}) EXPECT_TRUE(dark(x, y)) << x << "," << y;
  for (int y : {20, 200, 380})
    for (int x : {3, 4, 992, 993}) EXPECT_TRUE(dark(x, y)) << x << "," << y;
  for (QPoint p : {QPoint(500, 6), QPoint(500, 393), QPoint(2, 200), QPoint(994, 200)})
    EXPECT_FALSE(dark(p.x(), p.y())) << "outside " << p.x() << "," << p.y();
}

TEST_F(DayArcGridTest, PaleYellowGraphPaperInside) {
  // Every block one line spacing across holds both paper and a ruling line.
  for (QPoint corner : {QPoint(100, 70), QPoint(600, 240), QPoint(850, 350)}) {
    int lightest = 0, bluest = 255, yellowest = 255;
    for (int y = corner.y(); y < corner.y() + 15; ++y)
      for (int x = corner.x(); x < corner.x() + 10; ++x) {
        const QRgb c = grid.pixel(x, y);
        if (luminance(c) > lightest) {
          lightest = luminance(c);
          bluest = qBlue(c);
        }
        yellowest = std::min(yellowest, qBlue(c));
      }
    EXPECT_GT(lightest, 230) << corner.x() << "," << corner.y();
    EXPECT_NEAR(bluest, 180, 15) << "paper colour at " << corner.x() << "," << corner.y();
    EXPECT_LT(yellowest, 140) << "no ruling near " << corner.x() << "," << corner.y();
  }
}

TEST_F(DayArcGridTest, BrownAltitudeAxisFillsColumns28And29) {
  for (int y : {100, 200, 300, 370}) {  // clear of the ticks
    EXPECT_TRUE(brown(28, y)) << "y " << y;
    EXPECT_TRUE(brown(29, y)) << "y " << y;
    EXPECT_FALSE(brown(26, y)) << "y " << y;
    EXPECT_FALSE(brown(31, y)) << "y " << y;
  }
  EXPECT_FALSE(brown(28, 376)) << "below the axis";
  EXPECT_TRUE(brown(28, 30)) << "arrow head";
  EXPECT_FALSE(brown(28, 23)) << "above the arrow tip";
}

TEST_F(DayArcGridTest, AltitudeTicksEveryTenDegrees) {
  // 22 ticks spread evenly from row 44.5 to row 352.5.
  for (int k = 0; k < 22; ++k) {
    const int row = static_cast<int>(std::floor(44.5 + k * 308.0 / 21.0));
    EXPECT_TRUE(brown(24, row)) << "tick " << k;
  }
}

TEST_F(DayArcGridTest, DarkTimeAxisFillsRows191And192) {
  for (int x : {40, 315, 600, 940}) {
    EXPECT_TRUE(dark(x, 191)) << "x " << x;
    EXPECT_TRUE(dark(x, 192)) << "x " << x;
    EXPECT_FALSE(dark(x, 188)) << "x " << x;
    EXPECT_FALSE(dark(x, 195)) << "x " << x;
  }
  EXPECT_TRUE(dark(966, 191)) << "arrow head";
  EXPECT_FALSE(dark(972, 191)) << "beyond the arrow tip at column 969";
}

TEST_F(DayArcGridTest, HourTicksEvery38_375PixelsFromTheOrigin) {
  for (int hour = 1; hour <= 24; ++hour) {
    const double x = 28.5 + 38.375 * hour;
    const int column = static_cast<int>(std::floor(x));
    EXPECT_TRUE(dark(column, 187) || dark(column - 1, 187)) << hour << " h";
    EXPECT_FALSE(dark(static_cast<int>(x + 19), 187)) << "between " << hour << " h and the next";
  }
}

TEST_F(DayArcGridTest, NoonLabelIsRed) {
  int red = 0;
  for (int y = 198; y < 230; ++y)
    for (int x = 472; x < 500; ++x) {
      const QRgb c = grid.pixel(x, y);
      red += qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
    }
  EXPECT_GT(red, 20);
}

TEST_F(DayArcGridTest, PlusAndMinus90DegreeLines) {
  for (int row : {59, 323}) {
    for (int x : {30, 300, 600, 900, 968}) EXPECT_TRUE(dark(x, row)) << "row " << row << " x " << x;
    EXPECT_FALSE(dark(300, row - 3)) << "row " << row;
    EXPECT_FALSE(dark(300, row + 4)) << "row " << row;
    EXPECT_FALSE(dark(975, row)) << "row " << row << " ends at column 968";
  }
}

}  // namespace

namespace {

// The embedded pixels are exactly those of the committed PNG files.
TEST(EmbeddedPictures, MatchTheCommittedPngFiles) {
  for (const char* name : {"TK", "Mondphasen", "Tagbogen_D"}) {
    const QString file = QStringLiteral(ZENITRION_ASSETS_DIR "/%1.png").arg(QLatin1String(name));
    const QImage png = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull()) << name;
    EXPECT_EQ(assets::picture(QString::fromLatin1(name)), png) << name;
  }
}

}  // namespace
