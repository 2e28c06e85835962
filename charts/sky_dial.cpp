#include "charts/sky_dial.h"

#include <QFont>
#include <QPainter>

#include "charts/marker.h"
#include "charts/stamp.h"
#include "geometry/charts.h"

namespace charts {

namespace {

namespace geo = geometry::sky_dial;

constexpr double kCentre = geo::kCentre;  // x and y, as a double for the angle's point

// Earth disc about the centre, and the rectangle of its label.
constexpr int kEarthLeft = geo::kCentre - geo::kEarthRadius;
constexpr int kEarthTop = geo::kCentre - geo::kEarthRadius;
constexpr int kEarthRight = geo::kCentre + geo::kEarthRadius;
constexpr int kEarthBottom = geo::kCentre + geo::kEarthRadius;
constexpr QRectF kLabelRect{geo::kLabelLeft, geo::kLabelTop, geo::kLabelRight - geo::kLabelLeft,
                            geo::kLabelBottom - geo::kLabelTop};
constexpr int kLabelPixelSize = 16;  // as large as the label rectangle allows
// Pixels around the label's rectangle that its word may reach: it is a
// little wider than the rectangle, and its edges are smoothed.
constexpr int kLabelRoom = 8;

// Point at `radius` around the dial centre for a right ascension, each
// coordinate cut toward zero.
QPoint DialPoint(double hours, double radius) {
  return PointOnCircle(hours * geo::kRadiansPerHour + geo::kZeroHourAngle, radius, kCentre,
                       kCentre);
}

}  // namespace

QPoint SunDotCentre(double sunRa) { return DialPoint(sunRa, geo::kSunRadius); }

QPoint MoonDotCentre(double moonRa) { return DialPoint(moonRa, geo::kMoonRadius); }

std::vector<QRect> DrawSkyDial(QImage& dial, double sunRa, double moonRa, std::int32_t& markX,
                               std::int32_t& markY) {
  QPainter painter(&dial);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  std::vector<QRect> painted{
      FillDisc(painter, kEarthLeft, kEarthTop, kEarthRight, kEarthBottom, kDarkBlue)};
  // The label is painted with every calculation at the same place: a stamp
  // of it, within room enough around its rectangle for the word to overhang.
  QFont font = painter.font();
  font.setPixelSize(kLabelPixelSize);
  font.setBold(true);
  const QRect room =
      kLabelRect.toAlignedRect().adjusted(-kLabelRoom, -kLabelRoom, kLabelRoom, kLabelRoom);
  painted.push_back(PaintStamped(painter, QStringLiteral("ERDE ") + font.key(), room,
                                 [font, corner = QPointF(room.topLeft())](QPainter& p) {
                                   p.setFont(font);
                                   p.setPen(QColor::fromRgba(kDarkBlue));
                                   p.drawText(kLabelRect.translated(-corner),
                                              Qt::AlignCenter | Qt::TextSingleLine,
                                              QStringLiteral("ERDE"));
                                 }));

  const QPoint sun = SunDotCentre(sunRa);
  markX = sun.x();
  markY = sun.y();
  painted.push_back(FillDot(painter, sun, kSkyDialDotRadius, kGoldenrod));

  const QPoint moon = MoonDotCentre(moonRa);
  markX = moon.x();
  markY = moon.y();
  painted.push_back(FillDot(painter, moon, kSkyDialDotRadius, kSilver));
  return painted;
}

}  // namespace charts
