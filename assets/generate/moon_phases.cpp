#include "moon_phases.h"

#include <QPainter>
#include <array>

#include "canvas.h"
#include "earth_disc.h"
#include "moon_disc.h"
#include "moon_surface.h"

namespace pictures {

namespace {

constexpr int kSize = 400;
const QColor kSpace(0, 0, 0);

// Discs in painter coordinates, px. The angle of each phase on the ring is
// also the sun's elongation that the photograph shows.
struct PhaseDisc {
  double angleDeg;
  QPointF centre;
  double diameter;
  double earthshine;  // night side brightness, as in a long exposure: it shows
                      // every disc against the black, strongest for the crescents
};
const std::array<PhaseDisc, 8> kPhases = {{
    {0, {340.5, 200.5}, 89, 0.11},    // new moon
    {45, {298.5, 89}, 89, 0.15},      // waxing crescent
    {90, {193.5, 50}, 88, 0.14},      // first quarter
    {135, {98, 89.5}, 100, 0.12},     // waxing gibbous
    {180, {55, 199}, 103, 0.0},       // full moon
    {225, {99.5, 310}, 97, 0.12},     // waning gibbous
    {270, {192.5, 349.5}, 90, 0.14},  // last quarter
    {315, {297, 313}, 88, 0.15},      // waning crescent
}};

// The new moon is outlined in light blue so that its place on the ring shows.
// Its centre lies a quarter pixel down and to the right of the painter's
// (340.5, 200.5), within a quarter pixel of that point whether it is read as a
// painter coordinate or as a pixel index.
const QColor kNewMoonRing(0, 145, 210);
const QPointF kNewMoonRingCentre(340.75, 200.75);
constexpr double kNewMoonRingRadius = 44.5;
constexpr double kNewMoonRingWidth = 2.5;

// The earth, on a very dark backdrop of its own.
const QPointF kEarthCentre(192, 202);
constexpr double kEarthDiameter = 70;
constexpr double kBackdropWidth = 86, kBackdropHeight = 92;
const QColor kBackdrop(9, 10, 14);

void paintNewMoonRing(QImage& image) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kNewMoonRing, kNewMoonRingWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(kNewMoonRingCentre, kNewMoonRingRadius, kNewMoonRingRadius);
}

void paintEarthBackdrop(QImage& image) {
  QPainter painter(&image);
  painter.fillRect(QRectF(kEarthCentre.x() - kBackdropWidth / 2,
                          kEarthCentre.y() - kBackdropHeight / 2, kBackdropWidth, kBackdropHeight),
                   kBackdrop);
}

}  // namespace

QImage drawMoonPhaseRing() {
  QImage image = newOpaqueImage(kSize, kSize, kSpace);
  const MoonSurface surface;
  for (const PhaseDisc& phase : kPhases)
    paintMoonPhoto(image, surface,
                   MoonPhoto{phase.centre, phase.diameter, phase.angleDeg, phase.earthshine});
  paintNewMoonRing(image);
  paintEarthBackdrop(image);
  paintEarthPhoto(image, kEarthCentre, kEarthDiameter);
  return image;
}

}  // namespace pictures
