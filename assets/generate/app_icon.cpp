/*
 * Paints the icon back to front on a fixed grid that the painter scales to the requested pixel
 * size. Later shapes cover earlier ones, so the drawing order matters. The crescent is what a disc
 * in the dial's colour leaves of the moon.
 */
#include "app_icon.h"

#include <QPainter>

namespace pictures {

namespace {

constexpr double kUnits = 256.0;  // the icon's design grid
constexpr QPointF kCentre{128.0, 128.0};
constexpr double kDialRadius = 120.0;
constexpr double kRingRadius = 104.0;
constexpr double kStroke = 4.0;
constexpr double kEarthRadius = 14.0;
// 128 ± 104·cos 45° gives about 201.5 and 54.5.
constexpr QPointF kSun{201.5, 54.5};  // on the ring, up and to the right
constexpr double kSunRadius = 24.0;
constexpr QPointF kMoon{86.0, 170.0};
constexpr double kMoonRadius = 30.0;
// Its edge passes about 2 units clear of the earth's disc, which is drawn earlier and would be
// overpainted.
constexpr QPointF kMoonShadow{99.0, 160.0};  // covers the moon but a crescent
constexpr double kMoonShadowRadius = 27.0;

const QColor kNight(0x1f, 0x3a, 0x5f);
const QColor kRing(0xc9, 0xd6, 0xe8);
const QColor kEarth(0x3f, 0x7f, 0xd0);
const QColor kSunColour(0xf2, 0xb6, 0x32);
const QColor kMoonColour(0xdf, 0xe4, 0xea);

// Leaves the painter without a pen and with this brush, so outlines drawn afterwards must set
// both.
void Disc(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
}

}  // namespace

QImage DrawAppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 64 the factor is 0.25, so the 4-unit stroke is one pixel wide.
  painter.scale(size / kUnits, size / kUnits);

  Disc(painter, kCentre, kDialRadius, kNight);
  QPen ring(kRing, kStroke);
  ring.setCapStyle(Qt::RoundCap);
  painter.setPen(ring);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(kCentre, kRingRadius, kRingRadius);
  // Hour ticks at 0h, 6h, 12h and 18h, from the dial's edge in to the ring.
  const double outer = kDialRadius - 6.0, inner = kRingRadius - 2.0 * kStroke;
  // The ticks run from 114 to 96 units, crossing the ring, and use its pen.
  painter.drawLine(QPointF(128, 128 - outer), QPointF(128, 128 - inner));
  painter.drawLine(QPointF(128 + outer, 128), QPointF(128 + inner, 128));
  painter.drawLine(QPointF(128, 128 + outer), QPointF(128, 128 + inner));
  painter.drawLine(QPointF(128 - outer, 128), QPointF(128 - inner, 128));

  Disc(painter, kCentre, kEarthRadius, kEarth);
  Disc(painter, kSun, kSunRadius, kSunColour);
  Disc(painter, kMoon, kMoonRadius, kMoonColour);
  Disc(painter, kMoonShadow, kMoonShadowRadius, kNight);
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pictures
