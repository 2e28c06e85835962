// Drawing helpers shared by the three pictures: opaque canvases, fonts,
// polar placement and text set along a circle.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace pictures {

// A picture of the given pixel size filled with an opaque colour, in
// QImage::Format_ARGB32.
QImage NewOpaqueImage(int width, int height, QColor fill);

// Writes the picture as a PNG with an alpha channel. Fails (false, with a
// message on stderr) if any pixel is not fully opaque or the file cannot be
// written.
bool WriteOpaquePng(const QImage& image, const QString& path);

// The point at radius r around centre in the direction angleDeg, counted
// counter-clockwise on screen from the direction to the right:
// (cx + r·cos a, cy − r·sin a).
QPointF Polar(QPointF centre, double radius, double angleDeg);

// DejaVu Sans at a whole pixel size, unhinted so that rotated glyphs keep their
// shapes; condensed picks DejaVu Sans Condensed.
QFont DejaVu(int pixelSize, QFont::Weight weight = QFont::Normal, bool condensed = false);

// Draws text on a straight baseline: x is the left end, the middle or the
// right end of the text as horizontal says (Qt::AlignLeft, AlignHCenter or
// AlignRight), y the baseline.
void DrawTextOnBaseline(QPainter& painter, QPointF anchor, const QString& text,
                        Qt::Alignment horizontal);

// Text set along a circle. Outward: letter tops point away from the centre and
// the text reads clockwise (upper half of a dial). Inward: letter tops point
// to the centre and the text reads counter-clockwise (lower half), so that
// text on every part of the dial reads left to right.
enum class ArcFacing { Outward, Inward };

// The facing that keeps text readable at angleDeg: inward below the
// horizontal diameter, outward above it.
ArcFacing ReadableFacing(double angleDeg);

// Angle in degrees that the text covers when set along the circle of the
// given radius in the painter's current font.
double ArcTextSpanDeg(const QPainter& painter, const QString& text, double radius);

// Draws one line of text along the circle of radius middleRadius, centred on
// angleDeg; middleRadius is the radius of the middle of the capital letters.
void DrawArcText(QPainter& painter, QPointF centre, double middleRadius, double angleDeg,
                 const QString& text, ArcFacing facing);

// Draws several lines stacked radially, lineStep pixels from baseline to
// baseline, the ink of the whole block centred on middleRadius. The first line
// is read first, so it lies outermost for outward text and innermost for
// inward text.
void DrawArcTextLines(QPainter& painter, QPointF centre, double middleRadius, double angleDeg,
                      const QStringList& lines, double lineStep, ArcFacing facing);

}  // namespace pictures
