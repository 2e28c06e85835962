#include "day_arc_grid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas.h"
#include "geometry/charts.h"

namespace pictures {

namespace {

namespace grid = geometry::day_arc;

const QColor kMargin(237, 237, 240);
const QColor kPaper(246, 248, 180);
const QColor kMajorRuling(226, 212, 92);   // every hour and every 30°
const QColor kMinorRuling(236, 230, 140);  // the half hours and the other tens of degrees
const QColor kFrameColour(40, 40, 46);
const QColor kAltitudeColour(140, 70, 22);  // brown
const QColor kTimeColour(30, 30, 34);
const QColor kLimitColour(38, 58, 110);  // the ±90° lines
const QColor kLabelColour(30, 30, 34);
const QColor kNoonColour(200, 0, 0);
const QColor kNextDayColour(125, 125, 132);  // labels and midnight line of the next day

// Frame, axes, ticks and the ±90° lines where the chart geometry puts them.
using grid::kAltitudeArrowTip;
using grid::kAltitudeAxisBottom;
using grid::kDegreesPerTick;
using grid::kFrameBottom;
using grid::kFrameLeft;
using grid::kFrameRight;
using grid::kFrameTop;
using grid::kFrameWidth;
using grid::kLimitDegrees;
using grid::kLimitLineLeft;
using grid::kLimitLineRight;
using grid::kTickHalfLength;
using grid::kTimeArrowTip;
using grid::kTimeAxisLeft;

// The plot's scale, painter coordinates. The program centres the dot of hour
// k and altitude a on (kOriginX + kPxPerHour·k, kOriginY − kPxPerDegree·a), so
// the lines of the scale lie on these coordinates, which fall between two
// pixels: every line is kLineWidth wide, one pixel either side.
constexpr int kOriginX = grid::kFirstColumn;  // 0 h
constexpr int kOriginY = grid::kZeroRow;      // 0° of altitude
constexpr int kPxPerHour = grid::kColumnStep;
constexpr int kPxPerDegree = grid::kPixelsPerDegree;
constexpr int kLastHour = grid::kHours - 1;  // 2 h of the next day, the last plotted hour
constexpr int kHoursPerDay = static_cast<int>(ephemeris::constants::kHoursPerDay);
constexpr int kNoon = 12;
constexpr int kLineWidth = 2;
constexpr int kHalfLineWidth = kLineWidth / 2;

// Every 30° the ruling is stronger.
constexpr int kDegreesPerMajorRuling = 30;

// Midnight between the captured date and the next: dashes from the +90° line
// to the −90° line, broken from the hour tick down through the hour labels.
constexpr int kDashLength = 6, kDashGap = 5;

// Arrow heads, px.
constexpr double kArrowLength = 17;
constexpr double kArrowHalfWidth = 6;

// Labels, all in one face and size. Hour labels hang centred below their
// ticks; the altitude labels are right-aligned on kAltitudeLabelRight.
constexpr int kLabelPx = 22;
constexpr double kLabelGap = 6;  // px between a line and the ink of its label
constexpr std::array<int, 6> kLabelledAltitudes = {90, 60, 30, -30, -60, -90};
constexpr double kAltitudeLabelRight = 990;

int HourX(int hour) { return kOriginX + kPxPerHour * hour; }
double HourX(double hour) { return kOriginX + kPxPerHour * hour; }
int AltitudeY(int degrees) { return kOriginY - kPxPerDegree * degrees; }

// A vertical band of the given width centred on painter x, from row top to
// row bottom inclusive; a horizontal band likewise.
void FillColumnBand(QPainter& painter, int x, int width, int top, int bottom, const QColor& c) {
  painter.fillRect(QRect(x - width / 2, top, width, bottom - top + 1), c);
}
void FillRowBand(QPainter& painter, int y, int width, int left, int right, const QColor& c) {
  painter.fillRect(QRect(left, y - width / 2, right - left + 1, width), c);
}

QString SignedDegrees(int degrees) {
  return QStringLiteral("%1%2°")
      .arg(degrees > 0 ? QStringLiteral("+") : QStringLiteral("-"))
      .arg(std::abs(degrees));
}

QRect PaperRect() {
  const QRect frame(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft + 1,
                    kFrameBottom - kFrameTop + 1);
  return frame.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
}

// Graph paper ruled to the plot's scale with 1 px lines: every half hour and
// every 10° a fine line, every hour and every 30° a stronger one, so that the
// ticks and the labelled altitudes fall on ruled lines. A line for the
// coordinate c fills the pixel floor(c): for an altitude, the row on which the
// program plots it; for a half hour, the pixel whose middle it is.
void DrawPaper(QPainter& painter) {
  const QRect paper = PaperRect();
  painter.fillRect(paper, kPaper);
  painter.save();
  painter.setClipRect(paper);
  auto column = [&](double x, const QColor& c) {
    painter.fillRect(QRect(static_cast<int>(std::floor(x)), paper.top(), 1, paper.height()), c);
  };
  auto row = [&](int y, const QColor& c) {
    painter.fillRect(QRect(paper.left(), y, paper.width(), 1), c);
  };
  const int firstHour = -kOriginX / kPxPerHour - 1;
  const int lastHour = (paper.right() - kOriginX) / kPxPerHour + 1;
  const int highest = (kOriginY - paper.top()) / kPxPerDegree;
  const int lowest = (kOriginY - paper.bottom()) / kPxPerDegree;
  for (int hour = firstHour; hour <= lastHour; ++hour) column(HourX(hour + 0.5), kMinorRuling);
  // From the multiple of 10° that is nearest zero and still on the paper.
  for (int degrees = lowest - lowest % kDegreesPerTick; degrees <= highest;
       degrees += kDegreesPerTick)
    row(AltitudeY(degrees), degrees % kDegreesPerMajorRuling == 0 ? kMajorRuling : kMinorRuling);
  for (int hour = firstHour; hour <= lastHour; ++hour) column(HourX(hour), kMajorRuling);
  painter.restore();
}

void DrawFrame(QPainter& painter) {
  const int width = kFrameRight - kFrameLeft + 1, height = kFrameBottom - kFrameTop + 1;
  painter.fillRect(QRect(kFrameLeft, kFrameTop, width, kFrameWidth), kFrameColour);
  painter.fillRect(QRect(kFrameLeft, kFrameBottom - kFrameWidth + 1, width, kFrameWidth),
                   kFrameColour);
  painter.fillRect(QRect(kFrameLeft, kFrameTop, kFrameWidth, height), kFrameColour);
  painter.fillRect(QRect(kFrameRight - kFrameWidth + 1, kFrameTop, kFrameWidth, height),
                   kFrameColour);
}

void DrawLimitLines(QPainter& painter) {
  for (int degrees : {kLimitDegrees, -kLimitDegrees})
    FillRowBand(painter, AltitudeY(degrees), kLineWidth, kLimitLineLeft, kLimitLineRight,
                kLimitColour);
}

// Dashes in rows top to bottom inclusive, starting with a dash at the top.
void FillDashedColumn(QPainter& painter, int x, int top, int bottom, const QColor& colour) {
  for (int y = top; y <= bottom; y += kDashLength + kDashGap)
    FillColumnBand(painter, x, kLineWidth, y, std::min(y + kDashLength - 1, bottom), colour);
}

// The baseline of the hour labels and the lowest row their ink may reach.
struct HourLabelBand {
  double baseline;
  int bottom;
};

HourLabelBand HourLabelBandFor(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double inkTop = kOriginY + kTickHalfLength + kLabelGap;
  const double baseline = inkTop + metrics.capHeight();
  const int bottom = static_cast<int>(std::ceil(baseline + metrics.descent()));
  return {baseline, bottom};
}

void DrawMidnightLine(QPainter& painter, const HourLabelBand& labels) {
  const int x = HourX(kHoursPerDay);
  const int top = AltitudeY(kLimitDegrees) + kHalfLineWidth;
  const int bottom = AltitudeY(-kLimitDegrees) - kHalfLineWidth - 1;
  const int axisTop = kOriginY - kTickHalfLength;
  FillDashedColumn(painter, x, top, axisTop - 1, kNextDayColour);
  FillDashedColumn(painter, x, labels.bottom + static_cast<int>(kLabelGap), bottom, kNextDayColour);
}

// A filled arrow head; tip and the direction it points, in painter coordinates.
void FillArrowHead(QPainter& painter, QPointF tip, QPointF direction, const QColor& colour) {
  const QPointF across(-direction.y(), direction.x());
  const QPointF base = tip - kArrowLength * direction;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(
      QPolygonF{tip, base + kArrowHalfWidth * across, base - kArrowHalfWidth * across});
}

void DrawAltitudeAxis(QPainter& painter) {
  // The shaft ends inside the arrow head, clear of its tip.
  const int shaftTop = kAltitudeArrowTip + static_cast<int>(kArrowLength) - 4;
  FillColumnBand(painter, kOriginX, kLineWidth, shaftTop, kAltitudeAxisBottom, kAltitudeColour);
  FillArrowHead(painter, QPointF(kOriginX, kAltitudeArrowTip), QPointF(0, -1), kAltitudeColour);
  for (int degrees = -kLimitDegrees; degrees <= kLimitDegrees; degrees += kDegreesPerTick)
    FillRowBand(painter, AltitudeY(degrees), kLineWidth, kOriginX - kTickHalfLength,
                kOriginX + kTickHalfLength - 1, kAltitudeColour);
}

void DrawTimeAxis(QPainter& painter) {
  const int shaftRight = kTimeArrowTip - static_cast<int>(kArrowLength) + 4;
  FillRowBand(painter, kOriginY, kLineWidth, kTimeAxisLeft, shaftRight, kTimeColour);
  FillArrowHead(painter, QPointF(kTimeArrowTip, kOriginY), QPointF(1, 0), kTimeColour);
  for (int hour = 1; hour <= kLastHour; ++hour)
    FillColumnBand(painter, HourX(hour), kLineWidth, kOriginY - kTickHalfLength,
                   kOriginY + kTickHalfLength - 1, kTimeColour);
}

void DrawHourLabels(QPainter& painter, const HourLabelBand& band) {
  for (int hour = 1; hour <= kLastHour; ++hour) {
    const bool nextDay = hour > kHoursPerDay;
    painter.setPen(nextDay ? kNextDayColour : hour == kNoon ? kNoonColour : kLabelColour);
    DrawTextOnBaseline(painter, QPointF(HourX(hour), band.baseline),
                       QString::number(nextDay ? hour - kHoursPerDay : hour), Qt::AlignHCenter);
  }
  painter.setPen(kLabelColour);
  DrawTextOnBaseline(painter, QPointF(kOriginX - kTickHalfLength - kLabelGap / 2, band.baseline),
                     QStringLiteral("0"), Qt::AlignRight);
}

// The altitude labels stand in one column at the right edge of the paper,
// right of the last hour's dots so that no dot covers them: each above the
// line of a positive altitude and below that of a negative one.
void DrawAltitudeLabels(QPainter& painter) {
  const double capHeight = QFontMetricsF(painter.font()).capHeight();
  for (int degrees : kLabelledAltitudes) {
    const bool limit = std::abs(degrees) == kLimitDegrees;
    painter.setPen(limit ? kLabelColour : kAltitudeColour);
    const int y = AltitudeY(degrees);
    const double baseline =
        degrees > 0 ? y - kHalfLineWidth - kLabelGap : y + kHalfLineWidth + kLabelGap + capHeight;
    DrawTextOnBaseline(painter, QPointF(kAltitudeLabelRight, baseline), SignedDegrees(degrees),
                       Qt::AlignRight);
  }
}

void DrawAxisTitles(QPainter& painter) {
  const double capHeight = QFontMetricsF(painter.font()).capHeight();
  painter.setPen(kLabelColour);
  DrawTextOnBaseline(painter, QPointF(kTimeArrowTip, kOriginY - kHalfLineWidth - 2 * kLabelGap),
                     QStringLiteral("t / h"), Qt::AlignRight);
  painter.setPen(kAltitudeColour);
  DrawTextOnBaseline(
      painter, QPointF(kOriginX + kHalfLineWidth + 2 * kLabelGap, kAltitudeArrowTip + capHeight),
      QStringLiteral("H / °"), Qt::AlignLeft);
}

}  // namespace

QImage DrawDayArcGrid() {
  QImage image = NewOpaqueImage(grid::kWidth, grid::kHeight, kMargin);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont labelFont = DejaVu(kLabelPx, QFont::Bold, true);
  const HourLabelBand hourLabels = HourLabelBandFor(labelFont);
  DrawPaper(painter);
  DrawFrame(painter);
  DrawMidnightLine(painter, hourLabels);
  DrawLimitLines(painter);
  DrawAltitudeAxis(painter);
  DrawTimeAxis(painter);
  painter.setFont(labelFont);
  DrawHourLabels(painter, hourLabels);
  DrawAxisTitles(painter);
  DrawAltitudeLabels(painter);
  return image;
}

}  // namespace pictures
