/*
 * Turns a moon age into a point on the ring picture and paints a yellow dot there.
 * DrawMoonAgeMarker takes the point from MoonAgeDotCentre and uses it for both the dot and markX
 * and markY, so they agree.
 */
#include "charts/moon_ring.h"

#include <QPainter>

#include "charts/marker.h"
#include "geometry/charts.h"

namespace charts {

namespace {

namespace geo = geometry::moon_ring;

constexpr double kCentre = geo::kCentre;  // x and y, as a double for the angle's point

}  // namespace

QPoint MoonAgeDotCentre(double age) {
  return PointOnCircle(age * geo::kRadiansPerDay, geo::kMarkerRadius, kCentre, kCentre);
}

QRect DrawMoonAgeMarker(QImage& ring, double age, std::int32_t& markX, std::int32_t& markY) {
  QPainter painter(&ring);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPoint centre = MoonAgeDotCentre(age);
  markX = centre.x();
  markY = centre.y();
  return FillDot(painter, centre, kMoonAgeDotRadius, kYellow);
}

}  // namespace charts
