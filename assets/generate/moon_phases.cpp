#include "moon_phases.h"

#include <QPainter>
#include <array>

#include "canvas.h"
#include "earth_disc.h"
#include "geometry/charts.h"
#include "moon_disc.h"
#include "moonsurface.h"

namespace pictures {

namespace {

namespace ring = geometry::moon_ring;

const QColor kSpace(0, 0, 0);

// Night-side brightness of each phase picture, as in a long exposure: it
// shows every disc against the black, strongest for the crescents. In the
// order of the ring's phases, from the new moon on.
constexpr std::array<double, ring::kPhases.size()> kEarthshine = {0.11, 0.15, 0.14, 0.12,
                                                                  0.0,  0.12, 0.14, 0.15};

// The new moon is outlined in light blue so that its place on the ring shows.
// Its centre lies a quarter pixel down and to the right of the painter's
// centre of the new moon, within a quarter pixel of that point whether it is
// read as a painter coordinate or as a pixel index.
constexpr double kQuarterPixel = 0.25;
const QColor kNewMoonRing(0, 145, 210);
const QPointF kNewMoonRingCentre(ring::kPhases[0].disc.x + kQuarterPixel,
                                 ring::kPhases[0].disc.y + kQuarterPixel);
constexpr double kNewMoonRingWidth = 2.5;

// The earth, on a very dark backdrop of its own.
const QPointF kEarthCentre(ring::kEarth.x, ring::kEarth.y);
const QColor kBackdrop(9, 10, 14);

void PaintNewMoonRing(QImage& image) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kNewMoonRing, kNewMoonRingWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(kNewMoonRingCentre, ring::kNewMoonRingRadius, ring::kNewMoonRingRadius);
}

void PaintEarthBackdrop(QImage& image) {
  QPainter painter(&image);
  painter.fillRect(QRectF(kEarthCentre.x() - ring::kBackdropWidth / 2,
                          kEarthCentre.y() - ring::kBackdropHeight / 2, ring::kBackdropWidth,
                          ring::kBackdropHeight),
                   kBackdrop);
}

}  // namespace

QImage DrawMoonPhaseRing() {
  QImage image = NewOpaqueImage(ring::kSize, ring::kSize, kSpace);
  const MoonSurface surface;
  for (std::size_t i = 0; i < ring::kPhases.size(); ++i) {
    const geometry::Disc& disc = ring::kPhases[i].disc;
    PaintMoonPhoto(image, surface,
                   MoonPhoto{QPointF(disc.x, disc.y), disc.diameter, ring::kPhases[i].degrees,
                             kEarthshine[i]});
  }
  PaintNewMoonRing(image);
  PaintEarthBackdrop(image);
  PaintEarthPhoto(image, kEarthCentre, ring::kEarth.diameter);
  return image;
}

}  // namespace pictures
