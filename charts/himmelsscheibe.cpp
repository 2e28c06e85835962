#include "charts/himmelsscheibe.h"

#include <QFont>
#include <QPainter>

#include "charts/marker.h"
#include "geometry/charts.h"

namespace charts {

namespace {

namespace geo = geometry::himmelsscheibe;

constexpr double kCentre = geo::kCentre;  // x and y, as a double for the angle's point

// Earth disc about the centre, and the rectangle of its label.
constexpr int kEarthLeft = geo::kCentre - geo::kEarthRadius;
constexpr int kEarthTop = geo::kCentre - geo::kEarthRadius;
constexpr int kEarthRight = geo::kCentre + geo::kEarthRadius;
constexpr int kEarthBottom = geo::kCentre + geo::kEarthRadius;
constexpr QRectF kLabelRect{geo::kLabelLeft, geo::kLabelTop, geo::kLabelRight - geo::kLabelLeft,
                            geo::kLabelBottom - geo::kLabelTop};
constexpr int kLabelPixelSize = 16;  // as large as the label rectangle allows

// Point at `radius` around the dial centre for a right ascension, each
// coordinate cut toward zero.
QPoint DialPoint(double hours, double radius) {
  return PunktAufKreis(hours * geo::kRadiansPerHour + geo::kZeroHourAngle, radius, kCentre,
                       kCentre);
}

}  // namespace

QPoint SonnenPunkt(double ras) { return DialPoint(ras, geo::kSunRadius); }

QPoint MondPunkt(double ram) { return DialPoint(ram, geo::kMoonRadius); }

std::vector<QRect> ZeichneHimmelsscheibe(QImage& dial, double ras, double ram, std::int32_t& markX,
                                         std::int32_t& markY) {
  QPainter painter(&dial);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  std::vector<QRect> painted{
      FillDisc(painter, kEarthLeft, kEarthTop, kEarthRight, kEarthBottom, kDarkBlue)};
  QFont font = painter.font();
  font.setPixelSize(kLabelPixelSize);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(kDarkBlue));
  QRectF label;
  painter.drawText(kLabelRect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("ERDE"),
                   &label);
  // The glyphs' smoothed edges may reach a pixel past the text's box.
  painted.push_back(label.toAlignedRect().adjusted(-1, -1, 1, 1));

  const QPoint sun = SonnenPunkt(ras);
  markX = sun.x();
  markY = sun.y();
  painted.push_back(FillDot(painter, sun, kHimmelsPunktRadius, kGoldenrod));

  const QPoint moon = MondPunkt(ram);
  markX = moon.x();
  markY = moon.y();
  painted.push_back(FillDot(painter, moon, kHimmelsPunktRadius, kSilver));
  return painted;
}

}  // namespace charts
