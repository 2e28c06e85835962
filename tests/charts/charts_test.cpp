// Marker placement and painting on the chart pictures: dot centres with the
// cut angle constants and truncation, colours at the centre, the day arc's
// own scale and the moon-age marker on its ring.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "charts/day_arc.h"
#include "charts/marker.h"
#include "charts/moon_ring.h"
#include "charts/pristine.h"
#include "charts/sky_dial.h"
#include "charts/stamp.h"
#include "geometry/charts.h"
#include "observation/compute.h"
#include "observation/day_arc.h"
#include "observation/state.h"
#include "observation/time_capture.h"
#include "tests/support/colours.h"

namespace {

using testsupport::claBlack;
using testsupport::claDarkblue;
using testsupport::claGoldenrod;
using testsupport::claSilver;
using testsupport::claWhite;
using testsupport::claYellow;

namespace sky = geometry::sky_dial;
namespace arc = geometry::day_arc;

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

// The angle units the markers are placed with come out of the ephemeris'
// units as the very doubles the charts have always used.
TEST(ChartGeometryTest, AngleUnitsAreTheChartsOwnDoubles) {
  const struct {
    double derived;
    double used;
    const char* why;
  } rows[] = {
      {sky::kRadiansPerHour, 0.2617993878, "15 cut degrees of 0.01745329252 rad per hour"},
      {sky::kZeroHourAngle, 1.5707963267948966, "0 h straight up: pi/2, the true right angle"},
      {geometry::moon_ring::kRadiansPerDay, 0.20943951024000002,
       "12 cut degrees per day of moon age, a turn in 30 days"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(row.derived, row.used) << row.why;
  }
}

struct DotCase {
  double hours;
  QPoint centre;
  const char* why;
};

class SunDotCentreTest : public testing::TestWithParam<DotCase> {};

TEST_P(SunDotCentreTest, LiesWhereTheDialSaysAndIsPainted) {
  const DotCase& c = GetParam();
  EXPECT_EQ(charts::SunDotCentre(c.hours), c.centre) << c.why;
  QImage dial = Blank(sky::kSize, sky::kSize);
  std::int32_t x = 0, y = 0;
  charts::DrawSkyDial(dial, c.hours, 3.0, x, y);
  // Pixels on every side of the centre lie well inside the dot.
  for (const QPoint& p : {c.centre, c.centre - QPoint(1, 1)}) {
    EXPECT_EQ(dial.pixel(p), claGoldenrod) << c.why;
  }
  EXPECT_EQ(dial.pixel(c.centre + QPoint(6, 0)), claWhite) << c.why << ": diameter 10 only";
}

INSTANTIATE_TEST_SUITE_P(
    Dial, SunDotCentreTest,
    testing::Values(DotCase{0.0, {212, 66}, "0 h at the top"},
                    DotCase{6.0, {66, 212}, "6 h at the left"},
                    DotCase{12.0, {212, 358}, "12 h at the bottom"},
                    DotCase{18.0, {358, 211}, "18 h: y is 211.9999999978, cut to 211"},
                    DotCase{2.5, {123, 96}, ""}, DotCase{7.25, {73, 258}, ""},
                    DotCase{18.7529872305, {355, 183}, "the sun at 2000-01-01 12h"}));

class MoonDotCentreTest : public testing::TestWithParam<DotCase> {};

TEST_P(MoonDotCentreTest, LiesOnTheSmallCircle) {
  const DotCase& c = GetParam();
  EXPECT_EQ(charts::MoonDotCentre(c.hours), c.centre) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Dial, MoonDotCentreTest,
                         testing::Values(DotCase{0.0, {212, 164}, ""}, DotCase{6.0, {164, 212}, ""},
                                         DotCase{12.0, {212, 260}, ""},
                                         DotCase{18.0, {260, 211}, "truncated as the sun's"}));

TEST(SkyDialTest, PaintsEarthLabelThenDotsAndLeavesTheMoonInMark) {
  QImage dial = Blank(sky::kSize, sky::kSize);
  std::int32_t markX = 0, markY = 0;
  charts::DrawSkyDial(dial, 2.5, 12.0, markX, markY);
  EXPECT_EQ(QPoint(markX, markY), QPoint(212, 260)) << "the moon's dot is painted last";
  const int centre = sky::kCentre;
  EXPECT_EQ(dial.pixel(centre, centre), claDarkblue) << "earth disc";
  EXPECT_EQ(dial.pixel(centre - sky::kEarthRadius + 1, centre), claDarkblue)
      << "earth disc, to its edge";
  EXPECT_EQ(dial.pixel(212, 260), claSilver) << "moon dot";
  EXPECT_EQ(dial.pixel(123, 96), claGoldenrod) << "sun dot";
  // The label "ERDE" is dark blue, inside its rectangle.
  int labelPixels = 0;
  for (int y = sky::kLabelTop; y < sky::kLabelBottom; ++y) {
    for (int x = sky::kLabelLeft; x < sky::kLabelRight; ++x) {
      labelPixels += dial.pixel(x, y) == claDarkblue ? 1 : 0;
    }
  }
  EXPECT_GT(labelPixels, 20);
  // It is set in bold at 16 pixels, as large as its 20-pixel rectangle
  // allows, and centred in it: its ink is as wide and as high as the font
  // measures the word.
  QRect ink;
  for (int y = sky::kLabelTop; y < sky::kLabelBottom; ++y) {
    for (int x = sky::kLabelLeft; x < sky::kLabelRight; ++x) {
      ink |= dial.pixel(x, y) != claWhite ? QRect(x, y, 1, 1) : QRect();
    }
  }
  QFont font;
  font.setPixelSize(16);
  font.setBold(true);
  const QRect measured = QFontMetrics(font).tightBoundingRect(QStringLiteral("ERDE"));
  EXPECT_NEAR(ink.width(), measured.width(), 1);
  EXPECT_NEAR(ink.height(), measured.height(), 1);
  EXPECT_NEAR(ink.center().x(), (sky::kLabelLeft + sky::kLabelRight) / 2.0, 1.0);
}

// What a marker disc looks like where it is painted: how many pixels it
// covers across and down through its centre, whether every pixel is its
// colour blended over the background and nothing else (no outline), and how
// many edge pixels are such blends (the edge is smoothed).
struct DiscLook {
  int across = 0, down = 0;
  bool onlyBlends = true;
  int smoothed = 0;
};

DiscLook LookOfDisc(const QImage& image, QPoint centre, QRgb background, QRgb colour) {
  constexpr int kReach = 14;  // beyond the largest marker's radius
  const auto between = [](int value, int a, int b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
  };
  DiscLook look;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const QRgb p = image.pixel(centre + QPoint(dx, dy));
      if (p == background) {
        continue;
      }
      look.across += dy == 0 ? 1 : 0;
      look.down += dx == 0 ? 1 : 0;
      look.smoothed += p != colour ? 1 : 0;
      look.onlyBlends = look.onlyBlends && between(qRed(p), qRed(background), qRed(colour)) &&
                        between(qGreen(p), qGreen(background), qGreen(colour)) &&
                        between(qBlue(p), qBlue(background), qBlue(colour));
    }
  }
  return look;
}

// Every marker is a smooth disc of its own diameter in its own colour, with
// no outline: the sky dial's sun and moon dots (10 pixels) and earth (20),
// the moon-age marker (20) and the day-arc dots (10).
TEST(MarkerLookTest, DiscsOfTheirDiameterSmoothAndWithoutOutline) {
  QImage dial = Blank(sky::kSize, sky::kSize);
  std::int32_t x = 0, y = 0;
  charts::DrawSkyDial(dial, 2.5, 0.0, x, y);
  QImage ring(geometry::moon_ring::kSize, geometry::moon_ring::kSize, QImage::Format_ARGB32);
  ring.fill(Qt::black);
  charts::DrawMoonAgeMarker(ring, 3.75, x, y);
  QImage grid = Blank(arc::kWidth, arc::kHeight);
  observation::DayArcAltitudes flat{};
  charts::DrawDayArc(grid, charts::DayArcDotCentres(flat));
  const struct {
    const QImage& image;
    QPoint centre;
    QRgb background, colour;
    int diameter;
    const char* why;
  } rows[] = {
      {dial, charts::SunDotCentre(2.5), claWhite, claGoldenrod, 10, "sun dot"},
      {dial, charts::MoonDotCentre(0.0), claWhite, claSilver, 10, "moon dot"},
      {dial, {sky::kCentre, sky::kCentre}, claWhite, claDarkblue, 20, "earth"},
      {ring, {303, 96}, claBlack, claYellow, 20, "moon-age marker"},
      {grid, charts::DayArcDotCentre(5, 0.0), claWhite, claGoldenrod, 10, "day-arc dot"},
  };
  for (const auto& row : rows) {
    const DiscLook look = LookOfDisc(row.image, row.centre, row.background, row.colour);
    EXPECT_EQ(look.across, row.diameter) << row.why;
    EXPECT_EQ(look.down, row.diameter) << row.why;
    EXPECT_TRUE(look.onlyBlends) << row.why << ": an outline";
    EXPECT_GE(look.smoothed, row.diameter) << row.why << ": a hard edge";
  }
}

// A disc is painted from a kept stamp of its pixels; the stamp gives what
// filling the disc there gives, to the last bit, on a chart picture of any
// content, at every whole-pixel place (the sweep covers every offset of the
// disc's edge against a noisy background), in each marker's size and colour.
TEST(MarkerLookTest, StampedDiscsAreTheFilledDiscs) {
  QImage noise(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel(x, y, 0xFF000000 | static_cast<QRgb>((x * 7919 + y * 104729) & 0xFFFFFF));
  const struct {
    int half;
    QRgb colour;
  } discs[] = {{charts::kSkyDialDotRadius, claGoldenrod},
               {charts::kSkyDialDotRadius, claSilver},
               {charts::kMoonAgeDotRadius, claYellow},
               {sky::kEarthRadius, claDarkblue}};
  for (const auto& disc : discs) {
    for (int y = -disc.half; y < 64 + disc.half; y += 3) {
      for (int x = -disc.half; x < 64 + disc.half; x += 2) {
        QImage stamped = noise.copy();
        QImage filled = noise.copy();
        QRect touched;
        {
          QPainter painter(&stamped);
          painter.setRenderHint(QPainter::Antialiasing);
          touched = charts::FillDot(painter, QPoint(x, y), disc.half, disc.colour);
        }
        {
          QPainter painter(&filled);
          painter.setRenderHint(QPainter::Antialiasing);
          painter.setPen(Qt::NoPen);
          painter.setBrush(QColor::fromRgba(disc.colour));
          painter.drawEllipse(QRectF(x - disc.half, y - disc.half, 2 * disc.half, 2 * disc.half));
        }
        ASSERT_EQ(stamped, filled) << "radius " << disc.half << " at " << x << ", " << y;
        // Everything it changed lies in the rectangle it reports.
        for (int py = 0; py < 64; ++py) {
          for (int px = 0; px < 64; ++px) {
            if (stamped.pixel(px, py) != noise.pixel(px, py)) {
              ASSERT_TRUE(touched.contains(px, py)) << px << ", " << py;
            }
          }
        }
      }
    }
  }
}

// A stamp stands for painting only where it gives the same pixels: a shape
// that blends twice over the same pixels (two overlapping translucent
// squares) cannot be stamped and is painted anew, and either way the chart
// gets what painting the shape there gives.
TEST(MarkerLookTest, StampsOnlyWhereTheyGiveTheSamePixels) {
  const auto overlapping = [](QPainter& p) {
    p.fillRect(QRect(1, 1, 6, 6), QColor(200, 40, 40, 120));
    p.fillRect(QRect(4, 4, 6, 6), QColor(40, 40, 200, 120));
  };
  const auto disc = [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(claGoldenrod));
    p.drawEllipse(QRectF(1, 1, 9, 7));
  };
  for (const auto& [name, shape] :
       {std::pair{"overlapping squares", std::function<void(QPainter&)>(overlapping)},
        std::pair{"odd disc", std::function<void(QPainter&)>(disc)}}) {
    for (const QPoint at : {QPoint(3, 5), QPoint(20, 11), QPoint(3, 5)}) {
      QImage stamped(40, 30, QImage::Format_RGB32);
      for (int y = 0; y < stamped.height(); ++y)
        for (int x = 0; x < stamped.width(); ++x)
          stamped.setPixel(x, y,
                           0xFF000000u | static_cast<QRgb>((x * 7919 + y * 104729) & 0xFFFFFF));
      QImage painted = stamped.copy();
      QRect touched;
      {
        QPainter p(&stamped);
        p.setRenderHint(QPainter::Antialiasing);
        touched =
            charts::PaintStamped(p, QString::fromLatin1(name), QRect(at, QSize(12, 12)), shape);
      }
      {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(at);
        shape(p);
      }
      EXPECT_EQ(stamped, painted) << name << " at " << at.x() << ", " << at.y();
      EXPECT_TRUE(QRect(at, QSize(12, 12)).contains(touched)) << name;
    }
  }
}

// Each chart reports rectangles that hold every pixel it painted, so that
// the view scales only those again.
TEST(MarkerLookTest, ChartsReportWhereTheyPainted) {
  const auto outside = [](const QImage& before, const QImage& after,
                          const std::vector<QRect>& rects) {
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (before.pixel(x, y) != after.pixel(x, y) &&
            std::none_of(rects.begin(), rects.end(),
                         [x, y](const QRect& r) { return r.contains(x, y); }))
          ++count;
    return count;
  };
  std::int32_t x = 0, y = 0;
  for (double hours : {0.0, 5.9, 12.3, 18.0, 23.99}) {
    QImage dial(sky::kSize, sky::kSize, QImage::Format_RGB32);
    dial.fill(0xFF808080);
    const QImage before = dial.copy();
    const auto rects = charts::DrawSkyDial(dial, hours, 24.0 - hours, x, y);
    EXPECT_EQ(outside(before, dial, rects), 0) << "sky dial, " << hours << " h";
  }
  QImage ring(geometry::moon_ring::kSize, geometry::moon_ring::kSize, QImage::Format_RGB32);
  ring.fill(Qt::black);
  const QImage ringBefore = ring.copy();
  const QRect marked = charts::DrawMoonAgeMarker(ring, 11.25, x, y);
  EXPECT_EQ(outside(ringBefore, ring, {marked}), 0) << "moon-phase ring";
  QImage grid(arc::kWidth, arc::kHeight, QImage::Format_RGB32);
  grid.fill(Qt::white);
  observation::DayArcAltitudes altitudes{};
  for (std::size_t k = 0; k < altitudes.size(); ++k)
    altitudes[k] = -60.0 + 5.0 * static_cast<double>(k);
  const QImage gridBefore = grid.copy();
  EXPECT_EQ(
      outside(gridBefore, grid, charts::DrawDayArc(grid, charts::DayArcDotCentres(altitudes))), 0)
      << "day arc";
}

struct AgeCase {
  double age;
  QPoint centre;
  const char* why;
};

class MoonAgeMarkerTest : public testing::TestWithParam<AgeCase> {};

TEST_P(MoonAgeMarkerTest, MarkerCentre) {
  const AgeCase& c = GetParam();
  QImage ring(geometry::moon_ring::kSize, geometry::moon_ring::kSize, QImage::Format_ARGB32);
  ring.fill(Qt::black);
  std::int32_t markX = 0, markY = 0;
  charts::DrawMoonAgeMarker(ring, c.age, markX, markY);
  EXPECT_EQ(QPoint(markX, markY), c.centre) << c.why;
  EXPECT_EQ(ring.pixel(c.centre), claYellow) << c.why;
  EXPECT_EQ(ring.pixel(c.centre + QPoint(8, 0)), claYellow) << c.why << ": diameter 20";
  EXPECT_EQ(ring.pixel(c.centre + QPoint(11, 0)), claBlack) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Ring, MoonAgeMarkerTest,
    testing::Values(AgeCase{0.0, {346, 200}, "new moon at the right"}, AgeCase{3.75, {303, 96}, ""},
                    AgeCase{7.5, {199, 54}, "x is 199.9999999993, cut to 199"},
                    AgeCase{11.25, {96, 96}, ""}, AgeCase{15.0, {54, 200}, "full moon at the left"},
                    AgeCase{18.75, {96, 303}, ""}, AgeCase{22.5, {200, 346}, ""},
                    AgeCase{26.25, {303, 303}, ""},
                    AgeCase{0.6721499596533475, {344, 179}, "2021-11-05 12h"},
                    AgeCase{29.53058799, {345, 214}, "largest age: just below the new moon"}));

// Day-arc rows as painted, for a state left by a calculation: where each
// hour's column is goldenrod.
std::vector<int> DayArcRows(observation::Beobachtung& b) {
  QImage grid = Blank(arc::kWidth, arc::kHeight);
  charts::DrawDayArc(grid, charts::DayArcDotCentres(observation::ComputeDayArc(b)));
  std::vector<int> rows;
  for (int dot = 0; dot < observation::kDayArcHours; ++dot) {
    const int x = arc::kFirstColumn + arc::kColumnStep * dot;
    // Rows y - 4 to y + 3 lie wholly inside a dot centred on row y.
    int first = -1, last = -1;
    for (int y = 0; y < arc::kHeight; ++y) {
      if (grid.pixel(x, y) == claGoldenrod) {
        first = first < 0 ? y : first;
        last = y;
      }
    }
    const int row = first < 0 ? -1 : (first + last + 1) / 2;
    rows.push_back(row);
  }
  return rows;
}

TEST(DayArcTest, LeipzigAtTheMarchEquinox) {
  observation::Beobachtung b;
  observation::CaptureTime(b, {2021, 3, 20, 12, 0, 0, 0});
  observation::Compute(b, {"Leipzig", true, ","});
  ASSERT_EQ(b.MJD, 59293.5);
  ASSERT_EQ(b.T, 0.21215605749486652);
  const std::vector<int> expected{232, 233, 232, 227, 221, 212, 203, 194, 185,
                                  176, 168, 161, 157, 156, 157, 162, 169, 177,
                                  186, 195, 204, 213, 221, 228, 232, 233, 231};
  EXPECT_EQ(DayArcRows(b), expected);
  EXPECT_EQ(charts::DayArcDotCentre(13, 38.8456), QPoint(485, 156)) << "the highest dot";
}

TEST(DayArcTest, BeforeAnyCalculation) {
  observation::Beobachtung b;
  const std::vector<int> expected{235, 247, 257, 261, 257, 248, 235, 222, 208,
                                  195, 181, 167, 154, 142, 132, 128, 132, 142,
                                  154, 167, 181, 195, 209, 222, 235, 248, 258};
  EXPECT_EQ(DayArcRows(b), expected);
}

TEST(PristineTest, CopiesOnlyTheFirstTimeAndIsIndependent) {
  QImage chart = Blank(4, 4);
  QImage pristine;
  bool saved = false;
  charts::SavePristine(chart, pristine, saved);
  EXPECT_TRUE(saved);
  ASSERT_EQ(pristine.size(), QSize(4, 4));
  chart.setPixel(1, 1, claYellow);
  EXPECT_EQ(pristine.pixel(1, 1), claWhite) << "painting on the chart leaves the copy";
  charts::SavePristine(chart, pristine, saved);
  EXPECT_EQ(pristine.pixel(1, 1), claWhite) << "no second copy";
}

}  // namespace
