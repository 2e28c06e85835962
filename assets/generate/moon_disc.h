// Renders the moon in a given phase as a photograph would show it.
#pragma once

#include <QImage>
#include <QPointF>

#include "moonsurface.h"

namespace pictures {

struct MoonPhoto {
  QPointF centre;     // painter coordinates, px
  double diameter;    // px
  double phaseDeg;    // elongation of the sun: 0 new, 90 first quarter, 180 full, 270 last quarter
  double earthshine;  // brightness of the night side relative to sunlit highland ground
};

// Paints the moon disc into the image (QImage::Format_ARGB32, opaque),
// blending its anti-aliased edge with what is there already. North is up; the
// waxing moon is lit from the right.
void PaintMoonPhoto(QImage& image, const MoonSurface& surface, const MoonPhoto& photo);

}  // namespace pictures
