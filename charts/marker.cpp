#include "charts/marker.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace charts {

namespace {

// A disc as the raster engine fills it with smoothed edges, on a transparent
// picture with a pixel of room on every side. Painted over a chart at a
// whole-pixel offset it gives the very pixels that filling the disc there
// gives: the edge's coverage does not change with a whole-pixel shift, and
// blending the kept coverage blends as the fill does. Copying it costs a small
// part of filling the curve again, which matters for the 27 dots of a day arc.
struct Stamp {
  int width = 0;
  int height = 0;
  QRgb colour = 0;
  QImage image;
};

const QImage& StampFor(int width, int height, QRgb colour) {
  // The charts paint discs of four sizes and colours; each is made once, on
  // the one thread that paints.
  static std::vector<Stamp> stamps;
  for (const Stamp& stamp : stamps) {
    if (stamp.width == width && stamp.height == height && stamp.colour == colour) {
      return stamp.image;
    }
  }
  QImage image(width + 2, height + 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(colour));
  painter.drawEllipse(QRectF(1, 1, width, height));
  painter.end();
  stamps.push_back({width, height, colour, image});
  return stamps.back().image;
}

// Whether a stamp paints as a fill would on this painter: smoothed edges, no
// transformation, plain painting over, onto a 32-bit picture.
bool StampsFit(const QPainter& painter) {
  const auto* image = dynamic_cast<const QImage*>(painter.device());
  return image != nullptr &&
         (image->format() == QImage::Format_RGB32 ||
          image->format() == QImage::Format_ARGB32_Premultiplied) &&
         painter.testRenderHint(QPainter::Antialiasing) && painter.transform().isIdentity() &&
         painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

QPoint PunktAufKreis(double angle, double radius, double cx, double cy) {
  return QPoint(static_cast<int>(std::cos(angle) * radius + cx),
                static_cast<int>(cy - std::sin(angle) * radius));
}

QRect FillDisc(QPainter& painter, int left, int top, int right, int bottom, QRgb colour) {
  const QRect touched(left - 1, top - 1, right - left + 2, bottom - top + 2);
  if (StampsFit(painter)) {
    painter.drawImage(touched.topLeft(), StampFor(right - left, bottom - top, colour));
    return touched;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(colour));
  painter.drawEllipse(QRectF(left, top, right - left, bottom - top));
  return touched;
}

QRect FillDot(QPainter& painter, QPoint centre, int half, QRgb colour) {
  return FillDisc(painter, centre.x() - half, centre.y() - half, centre.x() + half,
                  centre.y() + half, colour);
}

}  // namespace charts
