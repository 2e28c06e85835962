// Renders the earth as seen from the moon: oceans, continents, clouds and a
// thin shining atmosphere.
#pragma once

#include <QImage>
#include <QPointF>

namespace pictures {

// Paints the full earth, Africa and Europe facing the viewer, into the image
// (QImage::Format_ARGB32, opaque), blending its anti-aliased edge and
// atmosphere glow with what is there. centre in painter coordinates, px.
void PaintEarthPhoto(QImage& image, QPointF centre, double diameter);

}  // namespace pictures
