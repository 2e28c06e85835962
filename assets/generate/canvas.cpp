#include "canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "ephemeris/constants.h"

namespace pictures {

namespace {
using ephemeris::constants::kTrueDegree;
}  // namespace

QImage NewOpaqueImage(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32);
  fill.setAlpha(255);
  image.fill(fill);
  return image;
}

bool WriteOpaquePng(const QImage& image, const QString& path) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(row[x]) != 255) {
        std::fprintf(stderr, "%s: pixel (%d, %d) is not opaque\n", qPrintable(path), x, y);
        return false;
      }
    }
  }
  if (!argb.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QPointF Polar(QPointF centre, double radius, double angleDeg) {
  const double a = angleDeg * kTrueDegree;
  return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

QFont DejaVu(int pixelSize, QFont::Weight weight, bool condensed) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  if (condensed) font.setStretch(QFont::Condensed);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void DrawTextOnBaseline(QPainter& painter, QPointF anchor, const QString& text,
                        Qt::Alignment horizontal) {
  const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
  double left = anchor.x();
  if (horizontal & Qt::AlignHCenter) left -= width / 2;
  if (horizontal & Qt::AlignRight) left -= width;
  painter.drawText(QPointF(left, anchor.y()), text);
}

ArcFacing ReadableFacing(double angleDeg) {
  return std::sin(angleDeg * kTrueDegree) < -1e-9 ? ArcFacing::Inward : ArcFacing::Outward;
}

double ArcTextSpanDeg(const QPainter& painter, const QString& text, double radius) {
  const QFontMetricsF metrics(painter.font());
  return metrics.horizontalAdvance(text) / radius / kTrueDegree;
}

namespace {

// One line along the circle with its baseline on baselineRadius; glyphs are
// spaced along the circle through the middle of the capitals.
void DrawArcTextOnBaseline(QPainter& painter, QPointF centre, double baselineRadius,
                           double angleDeg, const QString& text, ArcFacing facing) {
  const QFontMetricsF metrics(painter.font());
  const double total = metrics.horizontalAdvance(text);
  const bool outward = facing == ArcFacing::Outward;
  const double spacingRadius = baselineRadius + (outward ? 1 : -1) * metrics.capHeight() / 2;
  // Outward text reads clockwise (decreasing angle), inward text counter-clockwise.
  const double direction = outward ? -1.0 : 1.0;

  for (int i = 0; i < text.size(); ++i) {
    const QString glyph = text.mid(i, 1);
    const double width = metrics.horizontalAdvance(glyph);
    // Offset of the glyph's middle from the middle of the text, along the arc;
    // the advance of the text before it keeps the font's kerning.
    const double along = metrics.horizontalAdvance(text.left(i)) + width / 2 - total / 2;
    const double glyphAngle = angleDeg + direction * along / spacingRadius / kTrueDegree;
    painter.save();
    painter.translate(Polar(centre, baselineRadius, glyphAngle));
    // Rotating by 90° − a turns the glyph's up direction to point outward at a.
    painter.rotate(outward ? 90.0 - glyphAngle : 270.0 - glyphAngle);
    painter.drawText(QPointF(-width / 2, 0), glyph);
    painter.restore();
  }
}

}  // namespace

void DrawArcText(QPainter& painter, QPointF centre, double middleRadius, double angleDeg,
                 const QString& text, ArcFacing facing) {
  const double halfCap = QFontMetricsF(painter.font()).capHeight() / 2;
  // Letter tops point outward, so the baseline lies inside the middle radius.
  const double baseline =
      facing == ArcFacing::Outward ? middleRadius - halfCap : middleRadius + halfCap;
  DrawArcTextOnBaseline(painter, centre, baseline, angleDeg, text, facing);
}

void DrawArcTextLines(QPainter& painter, QPointF centre, double middleRadius, double angleDeg,
                      const QStringList& lines, double lineStep, ArcFacing facing) {
  if (lines.isEmpty()) return;
  const QFontMetricsF metrics(painter.font());
  // Measured down the page from the first baseline: the block runs from the
  // top of the first line's ink to the bottom of the last line's ink.
  const double inkTop = metrics.tightBoundingRect(lines.first()).top();
  const double inkBottom = static_cast<double>(lines.size() - 1) * lineStep +
                           metrics.tightBoundingRect(lines.last()).bottom();
  const double blockMiddle = (inkTop + inkBottom) / 2;
  // Down the page is inward for outward-facing text, outward for inward-facing text.
  const double down = facing == ArcFacing::Outward ? -1.0 : 1.0;
  for (int i = 0; i < lines.size(); ++i) {
    const double baseline = middleRadius + down * (i * lineStep - blockMiddle);
    DrawArcTextOnBaseline(painter, centre, baseline, angleDeg, lines[i], facing);
  }
}

}  // namespace pictures
