#include "charts/marker.h"

#include <QPainter>
#include <cmath>

#include "charts/stamp.h"

namespace charts {

QPoint PointOnCircle(double angle, double radius, double cx, double cy) {
  return QPoint(static_cast<int>(std::cos(angle) * radius + cx),
                static_cast<int>(cy - std::sin(angle) * radius));
}

QRect FillDisc(QPainter& painter, int left, int top, int right, int bottom, QRgb colour) {
  const int width = right - left;
  const int height = bottom - top;
  // Every disc of one size and colour is the same pixels at any whole-pixel
  // place: a stamp of it, with a pixel of room on every side.
  const QString key =
      QStringLiteral("disc %1x%2 #%3").arg(width).arg(height).arg(colour, 8, 16, QLatin1Char('0'));
  return PaintStamped(painter, key, QRect(left - 1, top - 1, width + 2, height + 2),
                      [width, height, colour](QPainter& p) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor::fromRgba(colour));
                        p.drawEllipse(QRectF(1, 1, width, height));
                      });
}

QRect FillDot(QPainter& painter, QPoint centre, int half, QRgb colour) {
  return FillDisc(painter, centre.x() - half, centre.y() - half, centre.x() + half,
                  centre.y() + half, colour);
}

}  // namespace charts
