#include "sky_dial.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "canvas.h"
#include "ephemeris/constants.h"
#include "geometry/charts.h"
#include "zodiac_glyphs.h"

namespace pictures {

namespace {

namespace dial = geometry::sky_dial;

// Code that draws on the dial or samples it may count the dial's centre in
// painter coordinates (pixel corners at whole numbers) or as a pixel index
// (pixel centres at whole numbers); placing the circles a quarter pixel down
// and to the right of the painter's centre keeps them within a quarter pixel
// of the centre either way.
constexpr double kQuarterPixel = 0.25;
const QPointF kCentre(dial::kCentre + kQuarterPixel, dial::kCentre + kQuarterPixel);
const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);

// Circles, radius in px, from the outside in.
using dial::kBorderRadius;
using dial::kConstellationInnerRadius;
using dial::kHourCircleRadius;
using dial::kSignDateInnerRadius;
using dial::kSignInnerRadius;
using dial::kSunEntryInnerRadius;

// Line widths, px. Heavy circles are about 4 px; thin ones are about half as
// wide, enough to stay a visible line when the dial is shown at less than
// half size and to cover the pixel under their nominal radius.
constexpr double kHeavyLine = 4.0;
constexpr double kThinLine = 2.2;
constexpr double kSeparatorLine = 1.1;

// Hour ring: ticks stand outward on the hour circle; labels fill the space
// between the tick ends and the inner edge of the border.
constexpr double kTickLength = dial::kHourTickLength;
constexpr int kHourLabelPx = 14;
// The ascender of the "h" rises 0.4 px above the capitals: the middle of the
// capitals sits that much below the middle of the free band.
constexpr double kHourLabelMiddle =
    (kHourCircleRadius + kTickLength + kBorderRadius - kHeavyLine / 2) / 2 - 0.4;

// Constellation ring: names centred between the hour circle and its inner
// circle; names too long for their sector are set on two lines.
constexpr int kNamePx = 15;
constexpr int kTwoLineNamePx = 12;
constexpr int kSmallestNamePx = 8;
constexpr double kNameMiddle = (kHourCircleRadius + kConstellationInnerRadius) / 2;
constexpr double kNameLineStep = 11.0;  // baseline to baseline of two-line names
constexpr double kNameSideMarginPx = 3.0;

// Sun-entry ring: a sun symbol on each constellation boundary, its date below
// it toward the centre. The circle on which the program later paints the sun
// runs through the symbols.
constexpr double kSunSymbolRadius = 147.2;
constexpr double kSunSymbolOuter = 4.6;  // about 9 px across
constexpr double kSunSymbolDot = 2.2;    // covers radius 145 to 149.4
static_assert(kSunSymbolRadius - kSunSymbolDot < dial::kSunRadius &&
              dial::kSunRadius < kSunSymbolRadius + kSunSymbolDot);
constexpr double kSunSymbolLine = 1.3;
constexpr int kSunDatePx = 13;
constexpr double kSunDateMiddle = 134.8;
constexpr double kDateGapPx = 5.0;  // least free space between neighbouring dates

// Sign ring: glyphs upright in the middle of their 30° sectors.
constexpr double kGlyphRadius = (kSignInnerRadius + kSunEntryInnerRadius - kHeavyLine / 2) / 2;
constexpr double kGlyphHalfSize = 7.4;
constexpr double kGlyphLine = 1.6;

// Sign-date ring: each date just counter-clockwise of the boundary where its
// sign begins.
constexpr int kSignDatePx = 13;
constexpr double kSignDateMiddle = (kSignDateInnerRadius + kHeavyLine / 2 + kSignInnerRadius) / 2;
constexpr double kSignDateGapPx = 3.5;

// Screen angle of a right-ascension hour, degrees: 0h at the top,
// counter-clockwise.
double HourAngle(double hours) {
  return dial::kZeroHourDegrees + ephemeris::constants::kDegreesPerHour * hours;
}

double DegreesForArc(double px, double radius) {
  return px / radius / ephemeris::constants::kTrueDegree;
}

struct Constellation {
  double boundaryHours;  // where the sun enters it, on the hour scale
  const char16_t* entryDate;
  QStringList nameLines;
};

// The constellations in the order of their boundaries on the dial.
const std::array<Constellation, dial::kConstellationBoundaries.size()>& Constellations() {
  static const std::array<Constellation, dial::kConstellationBoundaries.size()> table = [] {
    const std::array<std::pair<const char16_t*, QStringList>, dial::kConstellationBoundaries.size()>
        words = {{
            {u"18.4.", {QStringLiteral("Widder")}},
            {u"13.5.", {QStringLiteral("Stier")}},
            {u"21.6.", {QStringLiteral("Zwillinge")}},
            {u"20.7.", {QStringLiteral("Krebs")}},
            {u"10.8.", {QStringLiteral("Löwe")}},
            {u"16.9.", {QStringLiteral("Jungfrau")}},
            {u"30.10.", {QStringLiteral("Waage")}},
            {u"22.11.", {QStringLiteral("Skor-"), QStringLiteral("pion")}},
            {u"29.11.", {QStringLiteral("Schlangen-"), QStringLiteral("träger")}},
            {u"18.12.", {QStringLiteral("Schütze")}},
            {u"19.1.", {QStringLiteral("Steinbock")}},
            {u"16.2.", {QStringLiteral("Wasser-"), QStringLiteral("mann")}},
            {u"12.3.", {QStringLiteral("Fische")}},
        }};
    std::array<Constellation, dial::kConstellationBoundaries.size()> constellations;
    for (std::size_t i = 0; i < constellations.size(); ++i)
      constellations[i] = {dial::kConstellationBoundaries[i], words[i].first, words[i].second};
    return constellations;
  }();
  return table;
}

// Date on which the sun enters the sign that begins at 0h, 2h, … 22h.
constexpr std::array<const char16_t*, kZodiacSignCount> kSignEntryDates = {
    u"21.3.", u"21.4.",  u"21.5.",  u"22.6.",  u"23.7.", u"23.8.",
    u"23.9.", u"23.10.", u"22.11.", u"21.12.", u"20.1.", u"19.2."};

void StrokeCircle(QPainter& painter, double radius, double width) {
  painter.setPen(QPen(kInk, width));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(kCentre, radius, radius);
}

void StrokeRadial(QPainter& painter, double angleDeg, double from, double to, double width) {
  painter.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(Polar(kCentre, from, angleDeg), Polar(kCentre, to, angleDeg));
}

void DrawCircles(QPainter& painter) {
  for (double radius : {kHourCircleRadius, kConstellationInnerRadius, kSignInnerRadius})
    StrokeCircle(painter, radius, kThinLine);
  for (double radius : {kBorderRadius, kSunEntryInnerRadius, kSignDateInnerRadius})
    StrokeCircle(painter, radius, kHeavyLine);
}

void DrawHourRing(QPainter& painter) {
  painter.setFont(DejaVu(kHourLabelPx, QFont::Bold, true));
  for (int hour = 0; hour < 24; ++hour) {
    const double angle = HourAngle(hour);
    StrokeRadial(painter, angle, kHourCircleRadius, kHourCircleRadius + kTickLength, kThinLine);
    painter.setPen(kInk);
    DrawArcText(painter, kCentre, kHourLabelMiddle, angle, QStringLiteral("%1h").arg(hour),
                ReadableFacing(angle));
  }
}

void DrawConstellationRing(QPainter& painter) {
  const auto& table = Constellations();
  const double separatorEnd = kSunSymbolRadius + kSunSymbolOuter + 0.5;
  for (const Constellation& c : table)
    StrokeRadial(painter, HourAngle(c.boundaryHours), kHourCircleRadius, separatorEnd,
                 kSeparatorLine);

  painter.setPen(kInk);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double begin = table[i].boundaryHours;
    double end = table[(i + 1) % table.size()].boundaryHours;
    if (end < begin) end += ephemeris::constants::kHoursPerDay;
    const double middle = HourAngle((begin + end) / 2);
    const ArcFacing facing = ReadableFacing(middle);
    const QStringList& lines = table[i].nameLines;
    // About where each line lies: the first outermost for outward text,
    // innermost for inward text.
    auto lineRadius = [&](int line) {
      const double offset = (line - static_cast<double>(lines.size() - 1) / 2.0) * kNameLineStep;
      return facing == ArcFacing::Outward ? kNameMiddle - offset : kNameMiddle + offset;
    };
    // The largest size up to the ring's size whose lines all fit between the separators.
    const double sectorDeg = (end - begin) * ephemeris::constants::kDegreesPerHour;
    int px = lines.size() == 1 ? kNamePx : kTwoLineNamePx;
    for (; px > kSmallestNamePx; --px) {
      painter.setFont(DejaVu(px, QFont::Bold, true));
      bool fits = true;
      for (int line = 0; line < lines.size(); ++line) {
        const double r = lineRadius(line);
        fits = fits &&
               ArcTextSpanDeg(painter, lines[line], r) + 2 * DegreesForArc(kNameSideMarginPx, r) <=
                   sectorDeg;
      }
      if (fits) break;
    }
    DrawArcTextLines(painter, kCentre, kNameMiddle, middle, lines, kNameLineStep, facing);
  }
}

void DrawSunSymbol(QPainter& painter, QPointF centre) {
  painter.setPen(QPen(kInk, kSunSymbolLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, kSunSymbolOuter - kSunSymbolLine / 2,
                      kSunSymbolOuter - kSunSymbolLine / 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(centre, kSunSymbolDot, kSunSymbolDot);
}

// Centres of labels placed around a circle in increasing angle, each spanning
// spans[i] degrees, pushed apart symmetrically until neighbours keep at least
// minGapDeg between their edges. (The pair across 0h is far apart on the dial
// and is not compared.)
std::vector<double> SpreadLabels(std::vector<double> centres, const std::vector<double>& spans,
                                 double minGapDeg) {
  for (int pass = 0; pass < 20; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i + 1 < centres.size(); ++i) {
      const double overlap =
          (spans[i] + spans[i + 1]) / 2 + minGapDeg - (centres[i + 1] - centres[i]);
      if (overlap > 1e-6) {
        centres[i] -= overlap / 2;
        centres[i + 1] += overlap / 2;
        moved = true;
      }
    }
    if (!moved) break;
  }
  return centres;
}

void DrawSunEntryRing(QPainter& painter) {
  const auto& table = Constellations();
  for (const Constellation& c : table)
    DrawSunSymbol(painter, Polar(kCentre, kSunSymbolRadius, HourAngle(c.boundaryHours)));

  painter.setFont(DejaVu(kSunDatePx, QFont::Bold, true));
  std::vector<double> centres, spans;
  for (const Constellation& c : table) {
    centres.push_back(HourAngle(c.boundaryHours));
    spans.push_back(ArcTextSpanDeg(painter, QString::fromUtf16(c.entryDate), kSunDateMiddle));
  }
  centres = SpreadLabels(centres, spans, DegreesForArc(kDateGapPx, kSunDateMiddle));
  painter.setPen(kInk);
  for (std::size_t i = 0; i < table.size(); ++i)
    DrawArcText(painter, kCentre, kSunDateMiddle, centres[i],
                QString::fromUtf16(table[i].entryDate), ReadableFacing(centres[i]));
}

void DrawSignRing(QPainter& painter) {
  for (int sign = 0; sign < kZodiacSignCount; ++sign)
    StrokeRadial(painter, HourAngle(2.0 * sign), kSignDateInnerRadius, kSunEntryInnerRadius,
                 kSeparatorLine);

  QPen glyphPen(kInk, kGlyphLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int sign = 0; sign < kZodiacSignCount; ++sign) {
    const QPointF at = Polar(kCentre, kGlyphRadius, HourAngle(2.0 * sign + 1.0));
    QTransform place;
    place.translate(at.x(), at.y());
    place.scale(kGlyphHalfSize, kGlyphHalfSize);
    painter.setPen(glyphPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(place.map(ZodiacGlyph(static_cast<ZodiacSign>(sign))));
  }
}

void DrawSignDateRing(QPainter& painter) {
  painter.setFont(DejaVu(kSignDatePx, QFont::Bold, true));
  painter.setPen(kInk);
  const double gap = DegreesForArc(kSignDateGapPx, kSignDateMiddle);
  for (int sign = 0; sign < kZodiacSignCount; ++sign) {
    const QString date = QString::fromUtf16(kSignEntryDates[sign]);
    const double span = ArcTextSpanDeg(painter, date, kSignDateMiddle);
    const double middle = HourAngle(2.0 * sign) + gap + span / 2;
    DrawArcText(painter, kCentre, kSignDateMiddle, middle, date, ReadableFacing(middle));
  }
}

}  // namespace

QImage DrawSkyDial() {
  QImage image = NewOpaqueImage(dial::kSize, dial::kSize, kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawCircles(painter);
  DrawHourRing(painter);
  DrawConstellationRing(painter);
  DrawSunEntryRing(painter);
  DrawSignRing(painter);
  DrawSignDateRing(painter);
  return image;
}

}  // namespace pictures
