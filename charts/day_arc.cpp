#include "charts/day_arc.h"

#include <QPainter>
#include <cstddef>

#include "charts/marker.h"

namespace charts {

namespace {

namespace geo = geometry::tagbogen;

constexpr double kZeroRow = geo::kZeroRow;  // as a double, for the altitude's row

}  // namespace

QPoint TagbogenPunkt(int hour, double altitude) {
  return QPoint(geo::kFirstColumn + geo::kColumnStep * hour,
                static_cast<int>(kZeroRow - geo::kPixelsPerDegree * altitude));
}

std::array<QPoint, observation::kDayArcHours> TagbogenPunkte(
    const observation::DayArcAltitudes& altitudes) {
  std::array<QPoint, observation::kDayArcHours> punkte;
  for (std::size_t k = 0; k < punkte.size(); ++k) {
    punkte[k] = TagbogenPunkt(static_cast<int>(k), altitudes[k]);
  }
  return punkte;
}

std::vector<QRect> ZeichneTagbogen(QImage& grid,
                                   const std::array<QPoint, observation::kDayArcHours>& punkte) {
  QPainter painter(&grid);
  painter.setRenderHint(QPainter::Antialiasing);
  std::vector<QRect> painted;
  painted.reserve(punkte.size());
  for (const QPoint& punkt : punkte) {
    painted.push_back(FillDot(painter, punkt, kTagbogenPunktRadius, kGoldenrod));
  }
  return painted;
}

}  // namespace charts
