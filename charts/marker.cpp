#include "charts/marker.h"

#include <QPainter>
#include <cmath>

namespace charts {

QPoint PunktAufKreis(double angle, double radius, double cx, double cy) {
  return QPoint(static_cast<int>(std::cos(angle) * radius + cx),
                static_cast<int>(cy - std::sin(angle) * radius));
}

void FillDisc(QPainter& painter, int left, int top, int right, int bottom, QRgb colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(colour));
  painter.drawEllipse(QRectF(left, top, right - left, bottom - top));
}

void FillDot(QPainter& painter, QPoint centre, int half, QRgb colour) {
  FillDisc(painter, centre.x() - half, centre.y() - half, centre.x() + half, centre.y() + half,
           colour);
}

}  // namespace charts
