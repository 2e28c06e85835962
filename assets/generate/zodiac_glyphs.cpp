/*
 * Builds line-art paths for the zodiac symbols from straight lines, curves and circles, with
 * negative y toward the top. ZodiacGlyph hands the sign to its builder, which returns a fresh path
 * and shares no state with the others. DrawSignRing scales and moves the path before stroking it,
 * so the pen keeps its own width.
 */
#include "zodiac_glyphs.h"

#include <QLineF>

namespace pictures {

namespace {

// Two barbs ending at tip, the arrow pointing along directionDeg (screen
// degrees, counter-clockwise from the right), barbs of the given length.
void AddArrowHead(QPainterPath& path, QPointF tip, double directionDeg, double length) {
  constexpr double kBarbSpreadDeg = 38.0;
  for (double side : {-1.0, 1.0}) {
    // Adding 180° turns the barbs back from the tip. For direction 45 they run at 187° and 263°,
    // so Scorpio's tip (0.88, 0.55) gets barbs ending near (0.54, 0.59) and (0.84, 0.89).
    QLineF barb = QLineF::fromPolar(length, directionDeg + 180.0 + side * kBarbSpreadDeg);
    barb.translate(tip);
    path.moveTo(tip);
    path.lineTo(barb.p2());
  }
}

// The three arches of an "m", shared by Virgo and Scorpio; the third leg is
// left open at (0.2, -0.3) for the sign's own ending.
void AddArches(QPainterPath& p) {
  p.moveTo(-0.95, -0.45);
  p.quadTo(-0.78, -0.72, -0.68, -0.42);
  p.lineTo(-0.68, 0.78);
  p.moveTo(-0.68, -0.3);
  p.cubicTo(-0.68, -0.78, -0.22, -0.78, -0.22, -0.3);
  p.lineTo(-0.22, 0.78);
  p.moveTo(-0.22, -0.3);
  // The current point stays at (0.24, -0.3). The caller must continue with lineTo before any
  // moveTo, or the third leg loses its join to the arch.
  p.cubicTo(-0.22, -0.78, 0.24, -0.78, 0.24, -0.3);
}

QPainterPath Aries() {
  QPainterPath p;
  // The factor s mirrors one horn into the other; both start at the foot (0, 0.9).
  for (double s : {-1.0, 1.0}) {
    p.moveTo(0, 0.9);
    p.cubicTo(0, -0.2, s * 0.2, -0.82, s * 0.52, -0.82);
    p.cubicTo(s * 0.85, -0.82, s * 0.95, -0.45, s * 0.78, -0.22);
  }
  return p;
}

QPainterPath Taurus() {
  QPainterPath p;
  p.addEllipse(QPointF(0, 0.36), 0.52, 0.52);
  p.moveTo(-0.9, -0.88);
  // The horns meet at (0, -0.16), the top of the circle: 0.36 - 0.52.
  p.cubicTo(-0.8, -0.42, -0.45, -0.16, 0, -0.16);
  p.cubicTo(0.45, -0.16, 0.8, -0.42, 0.9, -0.88);
  return p;
}

QPainterPath Gemini() {
  QPainterPath p;
  p.moveTo(-0.85, -0.85);
  p.quadTo(0, -0.55, 0.85, -0.85);
  p.moveTo(-0.85, 0.85);
  p.quadTo(0, 0.55, 0.85, 0.85);
  // The uprights stop at ±0.7, just short of the bowed bars, which pass about 0.73 there; the
  // stroke width covers the gap.
  p.moveTo(-0.36, -0.7);
  p.lineTo(-0.36, 0.7);
  p.moveTo(0.36, -0.7);
  p.lineTo(0.36, 0.7);
  return p;
}

QPainterPath Cancer() {
  QPainterPath p;
  p.addEllipse(QPointF(-0.5, -0.3), 0.24, 0.24);
  p.moveTo(-0.5, -0.54);
  p.cubicTo(-0.1, -0.82, 0.55, -0.78, 0.92, -0.38);
  // The second half is the first turned by 180°: both coordinates change sign.
  p.addEllipse(QPointF(0.5, 0.3), 0.24, 0.24);
  p.moveTo(0.5, 0.54);
  p.cubicTo(0.1, 0.82, -0.55, 0.78, -0.92, 0.38);
  return p;
}

QPainterPath Leo() {
  QPainterPath p;
  p.addEllipse(QPointF(-0.52, 0.38), 0.27, 0.27);
  // This start lies on the small circle's rim, so the mane joins it without a gap.
  p.moveTo(-0.34, 0.18);
  p.cubicTo(-0.48, -0.25, -0.35, -0.86, 0.1, -0.86);
  p.cubicTo(0.56, -0.86, 0.66, -0.4, 0.4, 0.0);
  p.cubicTo(0.18, 0.35, 0.15, 0.86, 0.56, 0.86);
  p.cubicTo(0.76, 0.86, 0.9, 0.7, 0.92, 0.55);
  return p;
}

QPainterPath Virgo() {
  QPainterPath p;
  AddArches(p);
  p.lineTo(0.24, 0.78);
  p.moveTo(0.24, 0.1);
  p.cubicTo(0.38, -0.18, 0.86, -0.1, 0.78, 0.3);
  p.cubicTo(0.7, 0.66, 0.4, 0.86, 0.02, 0.95);
  return p;
}

QPainterPath Libra() {
  QPainterPath p;
  p.moveTo(-0.92, 0.62);
  p.lineTo(0.92, 0.62);
  p.moveTo(-0.92, 0.22);
  p.lineTo(-0.32, 0.22);
  p.cubicTo(-0.66, -0.14, -0.46, -0.66, 0, -0.66);
  p.cubicTo(0.46, -0.66, 0.66, -0.14, 0.32, 0.22);
  p.lineTo(0.92, 0.22);
  return p;
}

QPainterPath Scorpio() {
  QPainterPath p;
  AddArches(p);
  p.lineTo(0.24, 0.5);
  // The tail ends exactly at the arrow tip. The arrowhead comes last because it moves the current
  // point.
  p.cubicTo(0.24, 0.86, 0.52, 0.92, 0.88, 0.55);
  AddArrowHead(p, QPointF(0.88, 0.55), 45.0, 0.34);
  return p;
}

QPainterPath Sagittarius() {
  QPainterPath p;
  p.moveTo(-0.85, 0.85);
  p.lineTo(0.85, -0.85);
  p.moveTo(0.2, -0.85);
  p.lineTo(0.85, -0.85);
  p.lineTo(0.85, -0.2);
  // The crossbar meets the shaft at right angles at (-0.23, 0.23).
  p.moveTo(-0.58, -0.12);
  p.lineTo(0.12, 0.58);
  return p;
}

QPainterPath Capricorn() {
  QPainterPath p;
  p.moveTo(-0.95, -0.48);
  p.quadTo(-0.76, -0.8, -0.6, -0.42);
  p.lineTo(-0.32, 0.62);
  p.lineTo(-0.04, -0.58);
  p.cubicTo(0.06, 0.0, 0.2, 0.42, 0.44, 0.54);
  p.cubicTo(0.74, 0.7, 0.98, 0.42, 0.8, 0.18);
  p.cubicTo(0.6, -0.04, 0.3, 0.16, 0.34, 0.5);
  p.cubicTo(0.38, 0.84, 0.18, 0.95, -0.08, 0.95);
  return p;
}

QPainterPath Aquarius() {
  QPainterPath p;
  constexpr double kAmplitude = 0.32;
  for (double base : {-0.1, 0.47}) {
    p.moveTo(-0.92, base);
    // Six steps of 0.3067 span -0.92 to about 0.92; odd points are the crests, 0.32 above the
    // base.
    for (int k = 1; k <= 6; ++k) p.lineTo(-0.92 + k * 0.3067, k % 2 ? base - kAmplitude : base);
  }
  return p;
}

QPainterPath Pisces() {
  QPainterPath p;
  for (double s : {-1.0, 1.0}) {
    p.moveTo(s * 0.85, -0.88);
    p.cubicTo(s * 0.28, -0.42, s * 0.28, 0.42, s * 0.85, 0.88);
  }
  // The bar runs past both curves, which cross y = 0 at about ±0.42.
  p.moveTo(-0.72, 0);
  p.lineTo(0.72, 0);
  return p;
}

}  // namespace

QPainterPath ZodiacGlyph(ZodiacSign sign) {
  switch (sign) {
    case ZodiacSign::Aries: return Aries();
    case ZodiacSign::Taurus: return Taurus();
    case ZodiacSign::Gemini: return Gemini();
    case ZodiacSign::Cancer: return Cancer();
    case ZodiacSign::Leo: return Leo();
    case ZodiacSign::Virgo: return Virgo();
    case ZodiacSign::Libra: return Libra();
    case ZodiacSign::Scorpio: return Scorpio();
    case ZodiacSign::Sagittarius: return Sagittarius();
    case ZodiacSign::Capricorn: return Capricorn();
    case ZodiacSign::Aquarius: return Aquarius();
    case ZodiacSign::Pisces: return Pisces();
  }
  // Reached only for a value outside the enumerators, such as a bad cast; the empty path draws
  // nothing.
  return {};
}

}  // namespace pictures
