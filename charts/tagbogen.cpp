/*
 * Maps a day arc's hourly altitudes to pixel centres, then paints a dot at each; the centres
 * returned are the very ones painted.
 */
#include "charts/tagbogen.h"

#include <QPainter>
#include <cstddef>

#include "charts/marker.h"

namespace charts {

namespace {

namespace geo = geometry::tagbogen;

constexpr double kZeroRow = geo::kZeroRow;  // as a double, for the altitude's row

}  // namespace

QPoint TagbogenPunkt(int stunde, double hoehe) {
  // For positive rows the cast moves a dot up by less than a pixel: with zero row 195 and 1 pixel
  // per degree, 10.5 gives 184.5, row 184, and -10.5 gives 205.5, row 205.
  return QPoint(geo::kFirstColumn + geo::kColumnStep * stunde,
                static_cast<int>(kZeroRow - geo::kPixelsPerDegree * hoehe));
}

std::array<QPoint, observation::kTagbogenStunden> TagbogenPunkte(
    const observation::Tagbogen& hoehen) {
  std::array<QPoint, observation::kTagbogenStunden> punkte;
  for (std::size_t k = 0; k < punkte.size(); ++k) {
    punkte[k] = TagbogenPunkt(static_cast<int>(k), hoehen[k]);
  }
  return punkte;
}

std::array<QPoint, observation::kTagbogenStunden> ZeichneTagbogen(
    QImage& grid, const observation::Tagbogen& hoehen) {
  const std::array<QPoint, observation::kTagbogenStunden> punkte = TagbogenPunkte(hoehen);
  QPainter painter(&grid);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QPoint& punkt : punkte) {
    FillDot(painter, punkt, kTagbogenPunktRadius, kGoldenrod);
  }
  return punkte;
}

}  // namespace charts
