/*
 * Maps each hour's altitude to a picture point, then paints a dot at each point; computing the
 * points needs no picture.
 */
#include "charts/day_arc.h"

#include <QPainter>
#include <cstddef>

#include "charts/marker.h"

namespace charts {

namespace {

namespace geo = geometry::day_arc;

constexpr double kZeroRow = geo::kZeroRow;  // as a double, for the altitude's row

}  // namespace

QPoint DayArcDotCentre(int hour, double altitude) {
  // Picture rows grow downward, so the altitude is subtracted: the sun above the horizon lands
  // above kZeroRow, below it underneath.
  return QPoint(geo::kFirstColumn + geo::kColumnStep * hour,
                static_cast<int>(kZeroRow - geo::kPixelsPerDegree * altitude));
}

std::array<QPoint, observation::kDayArcHours> DayArcDotCentres(
    const observation::DayArcAltitudes& altitudes) {
  std::array<QPoint, observation::kDayArcHours> points;
  for (std::size_t k = 0; k < points.size(); ++k) {
    points[k] = DayArcDotCentre(static_cast<int>(k), altitudes[k]);
  }
  return points;
}

std::vector<QRect> DrawDayArc(QImage& grid,
                              const std::array<QPoint, observation::kDayArcHours>& points) {
  QPainter painter(&grid);
  painter.setRenderHint(QPainter::Antialiasing);
  std::vector<QRect> painted;
  painted.reserve(points.size());
  // Painted in hour order, so where dots overlap the later hour lies on top, and rectangle k
  // belongs to point k.
  for (const QPoint& point : points) {
    painted.push_back(FillDot(painter, point, kDayArcDotRadius, kGoldenrod));
  }
  return painted;
}

}  // namespace charts
