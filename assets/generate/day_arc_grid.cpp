#include "day_arc_grid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>

#include "canvas.h"

namespace pictures {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 400;

const QColor kMargin(237, 237, 240);
const QColor kPaper(246, 248, 180);
const QColor kRuling(226, 212, 92);
const QColor kFrameColour(40, 40, 46);
const QColor kAltitudeColour(140, 70, 22);  // brown
const QColor kTimeColour(30, 30, 34);
const QColor kLimitColour(38, 58, 110);  // the ±90° lines
const QColor kLabelColour(30, 30, 34);
const QColor kNoonColour(200, 0, 0);

// Frame: 2 px wide, its outer edge on the pixels (3, 7) and (993, 392).
constexpr int kFrameLeft = 3, kFrameTop = 7, kFrameRight = 993, kFrameBottom = 392;
constexpr int kFrameWidth = 2;

// Ruling of the graph paper: vertical lines 9.9 px apart through the origin
// column, horizontal lines on the altitude ticks.
constexpr double kRulingStepX = 9.9;

// Altitude axis: columns 28–29, from row 373 up to the arrow tip at row 26.
constexpr int kAltitudeAxisLeft = 28;
constexpr double kOriginX = 28.5;
constexpr int kAltitudeAxisBottom = 373;
constexpr int kAltitudeArrowTip = 26;
// Ticks every 10° of altitude: 22 ticks spread evenly from row 44.5 to 352.5,
// 14.67 px apart, so that ticks 1 and 19 fall on the ±90° lines.
constexpr double kFirstAltitudeTick = 44.5;
constexpr double kLastAltitudeTick = 352.5;
constexpr int kAltitudeTickCount = 22;
constexpr double kAltitudeTickStep =
    (kLastAltitudeTick - kFirstAltitudeTick) / (kAltitudeTickCount - 1);
constexpr int kAltitudeTickHalfLength = 6;

// Time axis: rows 191–192, from column 26 to the arrow tip at column 969.
constexpr int kTimeAxisTop = 191;
constexpr double kOriginY = 191.5;
constexpr int kTimeAxisLeft = 26;
constexpr int kTimeArrowTip = 969;
constexpr double kPxPerHour = 38.375;
constexpr int kHourTickHalfLength = 6;

// The ±90° lines, 2 px high, 132 px above and below the time axis.
constexpr int kPlus90Row = 59;
constexpr int kMinus90Row = 323;
constexpr int kLimitLineLeft = 26, kLimitLineRight = 968;

// Arrow heads, px.
constexpr double kArrowLength = 17;
constexpr double kArrowHalfWidth = 6;

// Hour labels hang below the time axis; 6, 12, 18 and 24 stand at these
// columns, the others at their ticks shifted by the offset interpolated
// between these anchors.
constexpr int kLabelPx = 22;
constexpr double kLabelGap = 6;  // px between a line and the ink of its label
constexpr double kHourLabelBaseline = 222;
struct LabelAnchor {
  int hour;
  double x;
};
constexpr std::array<LabelAnchor, 4> kLabelAnchors = {
    {{6, 255}, {12, 485.5}, {18, 718}, {24, 949.5}}};

double hourX(double hour) { return kOriginX + kPxPerHour * hour; }

// Left column of a 2 px wide mark centred on a pixel-index position.
int leftOfPair(double centre) { return static_cast<int>(std::lround(centre - 0.5)); }

double hourLabelX(int hour) {
  auto offset = [](const LabelAnchor& a) { return a.x - hourX(a.hour); };
  if (hour <= kLabelAnchors.front().hour) return hourX(hour) + offset(kLabelAnchors.front());
  for (std::size_t i = 1; i < kLabelAnchors.size(); ++i) {
    const LabelAnchor& a = kLabelAnchors[i - 1];
    const LabelAnchor& b = kLabelAnchors[i];
    if (hour <= b.hour) {
      const double t = double(hour - a.hour) / (b.hour - a.hour);
      return hourX(hour) + offset(a) + t * (offset(b) - offset(a));
    }
  }
  return hourX(hour) + offset(kLabelAnchors.back());
}

void drawPaper(QPainter& painter) {
  const QRect frame(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft + 1,
                    kFrameBottom - kFrameTop + 1);
  const QRect paper = frame.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
  painter.fillRect(paper, kPaper);
  // Vertical ruling, through the origin and on both sides of it.
  for (double x = kOriginX - std::floor((kOriginX - paper.left()) / kRulingStepX) * kRulingStepX;
       x <= paper.right(); x += kRulingStepX)
    painter.fillRect(QRect(static_cast<int>(std::lround(x)), paper.top(), 1, paper.height()),
                     kRuling);
  // Horizontal ruling on the altitude ticks, continued up and down.
  for (double y = kFirstAltitudeTick - 2 * kAltitudeTickStep; y <= paper.bottom();
       y += kAltitudeTickStep)
    if (y >= paper.top())
      painter.fillRect(QRect(paper.left(), static_cast<int>(std::lround(y)), paper.width(), 1),
                       kRuling);
}

void drawFrame(QPainter& painter) {
  const int width = kFrameRight - kFrameLeft + 1, height = kFrameBottom - kFrameTop + 1;
  painter.fillRect(QRect(kFrameLeft, kFrameTop, width, kFrameWidth), kFrameColour);
  painter.fillRect(QRect(kFrameLeft, kFrameBottom - kFrameWidth + 1, width, kFrameWidth),
                   kFrameColour);
  painter.fillRect(QRect(kFrameLeft, kFrameTop, kFrameWidth, height), kFrameColour);
  painter.fillRect(QRect(kFrameRight - kFrameWidth + 1, kFrameTop, kFrameWidth, height),
                   kFrameColour);
}

void drawLimitLines(QPainter& painter) {
  for (int row : {kPlus90Row, kMinus90Row})
    painter.fillRect(QRect(kLimitLineLeft, row, kLimitLineRight - kLimitLineLeft + 1, 2),
                     kLimitColour);
}

// A filled arrow head; tip and the direction it points, in painter coordinates.
void fillArrowHead(QPainter& painter, QPointF tip, QPointF direction, const QColor& colour) {
  const QPointF across(-direction.y(), direction.x());
  const QPointF base = tip - kArrowLength * direction;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(
      QPolygonF{tip, base + kArrowHalfWidth * across, base - kArrowHalfWidth * across});
}

void drawAltitudeAxis(QPainter& painter) {
  // Pixel index i covers painter coordinates [i, i + 1]: the tip of the arrow
  // is at the top edge of row 26, the axis centre at painter x = 29.
  const QPointF tip(kOriginX + 0.5, kAltitudeArrowTip);
  const int shaftTop = kAltitudeArrowTip + static_cast<int>(kArrowLength) - 4;
  painter.fillRect(QRect(kAltitudeAxisLeft, shaftTop, 2, kAltitudeAxisBottom - shaftTop + 1),
                   kAltitudeColour);
  fillArrowHead(painter, tip, QPointF(0, -1), kAltitudeColour);
  for (int k = 0; k < kAltitudeTickCount; ++k) {
    const int top = leftOfPair(kFirstAltitudeTick + k * kAltitudeTickStep);
    painter.fillRect(
        QRect(kAltitudeAxisLeft - kAltitudeTickHalfLength + 1, top, 2 * kAltitudeTickHalfLength, 2),
        kAltitudeColour);
  }
}

void drawTimeAxis(QPainter& painter) {
  const QPointF tip(kTimeArrowTip + 1, kOriginY + 0.5);
  const int shaftRight = kTimeArrowTip + 1 - static_cast<int>(kArrowLength) + 4;
  painter.fillRect(QRect(kTimeAxisLeft, kTimeAxisTop, shaftRight - kTimeAxisLeft, 2), kTimeColour);
  fillArrowHead(painter, tip, QPointF(1, 0), kTimeColour);
  for (int hour = 1; hour <= 24; ++hour)
    painter.fillRect(QRect(leftOfPair(hourX(hour)), kTimeAxisTop - kHourTickHalfLength + 1, 2,
                           2 * kHourTickHalfLength),
                     kTimeColour);
}

void drawLabels(QPainter& painter) {
  painter.setFont(dejaVu(kLabelPx, QFont::Bold));
  const double capHeight = QFontMetricsF(painter.font()).capHeight();
  for (int hour = 1; hour <= 24; ++hour) {
    painter.setPen(hour == 12 ? kNoonColour : kLabelColour);
    // Label positions are pixel indices; painter x is half a pixel further right.
    drawTextOnBaseline(painter, QPointF(hourLabelX(hour) + 0.5, kHourLabelBaseline),
                       QString::number(hour), Qt::AlignHCenter);
  }
  painter.setPen(kLabelColour);
  drawTextOnBaseline(painter, QPointF(kAltitudeAxisLeft - kLabelGap, kHourLabelBaseline),
                     QStringLiteral("0"), Qt::AlignRight);
  drawTextOnBaseline(painter, QPointF(kTimeArrowTip + 1, kTimeAxisTop - 2 * kLabelGap),
                     QStringLiteral("t / h"), Qt::AlignRight);
  drawTextOnBaseline(painter, QPointF(kLimitLineRight + 1, kPlus90Row - kLabelGap),
                     QStringLiteral("+90°"), Qt::AlignRight);
  drawTextOnBaseline(painter, QPointF(kLimitLineRight + 1, kMinus90Row + 2 + kLabelGap + capHeight),
                     QStringLiteral("-90°"), Qt::AlignRight);
  painter.setPen(kAltitudeColour);
  drawTextOnBaseline(painter,
                     QPointF(kAltitudeAxisLeft + 2 + 2 * kLabelGap, kAltitudeArrowTip + capHeight),
                     QStringLiteral("H / °"), Qt::AlignLeft);
}

}  // namespace

QImage drawDayArcGrid() {
  QImage image = newOpaqueImage(kWidth, kHeight, kMargin);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawPaper(painter);
  drawFrame(painter);
  drawLimitLines(painter);
  drawAltitudeAxis(painter);
  drawTimeAxis(painter);
  drawLabels(painter);
  return image;
}

}  // namespace pictures
