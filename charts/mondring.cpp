#include "charts/mondring.h"

#include <QPainter>

#include "charts/marker.h"

namespace charts {

namespace {

constexpr double kCentre = 200.0;  // ring centre, x and y
constexpr double kRadius = 146.0;  // through the eight phase pictures

// Angle per day of age, radians: 12 degrees with the degree taken as
// 0.01745329252 rad, so a full turn takes 30 days.
constexpr double kRadiansPerDay = 0.20943951024000002;

}  // namespace

QPoint MondalterPunkt(double age) {
  return PunktAufKreis(age * kRadiansPerDay, kRadius, kCentre, kCentre);
}

void ZeichneMondalter(QImage& ring, double age, std::int32_t& mondalterTage, std::int32_t& markX,
                      std::int32_t& markY) {
  QPainter painter(&ring);
  painter.setRenderHint(QPainter::Antialiasing);
  mondalterTage = static_cast<std::int32_t>(age);
  const QPoint centre = MondalterPunkt(age);
  markX = centre.x();
  markY = centre.y();
  FillDot(painter, centre, kMondalterRadius, claYellow);
}

}  // namespace charts
