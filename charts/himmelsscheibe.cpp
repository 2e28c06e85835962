#include "charts/himmelsscheibe.h"

#include <QFont>
#include <QPainter>

#include "charts/marker.h"

namespace charts {

namespace {

constexpr double kCentre = 212.0;  // dial centre, x and y
constexpr double kSunRadius = 146.0;
constexpr double kMoonRadius = 48.0;

// Angle per hour of right ascension, radians: 15 degrees with the degree
// taken as 0.01745329252 rad, a little more than pi/12.
constexpr double kRadiansPerHour = 0.2617993878;
// Angle of 0 h: straight up.
constexpr double kAngleOfZeroHours = 1.5707963267948966;

// Earth disc (diameter 20 about the centre) and the rectangle of its label.
constexpr int kEarthLeft = 202, kEarthTop = 202, kEarthRight = 222, kEarthBottom = 222;
constexpr QRectF kLabelRect{167.0, 230.0, 90.0, 20.0};
constexpr int kLabelPixelSize = 16;  // as large as the label rectangle allows

// Point at `radius` around the dial centre for a right ascension, each
// coordinate cut toward zero.
QPoint DialPoint(double hours, double radius) {
  return PunktAufKreis(hours * kRadiansPerHour + kAngleOfZeroHours, radius, kCentre, kCentre);
}

}  // namespace

QPoint SonnenPunkt(double ras) { return DialPoint(ras, kSunRadius); }

QPoint MondPunkt(double ram) { return DialPoint(ram, kMoonRadius); }

void ZeichneHimmelsscheibe(QImage& dial, double ras, double ram, std::int32_t& markX,
                           std::int32_t& markY) {
  QPainter painter(&dial);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  FillDisc(painter, kEarthLeft, kEarthTop, kEarthRight, kEarthBottom, claDarkblue);
  QFont font = painter.font();
  font.setPixelSize(kLabelPixelSize);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(claDarkblue));
  painter.drawText(kLabelRect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("ERDE"));

  const QPoint sun = SonnenPunkt(ras);
  markX = sun.x();
  markY = sun.y();
  FillDot(painter, sun, kHimmelsPunktRadius, claGoldenrod);

  const QPoint moon = MondPunkt(ram);
  markX = moon.x();
  markY = moon.y();
  FillDot(painter, moon, kHimmelsPunktRadius, claSilver);
}

}  // namespace charts
