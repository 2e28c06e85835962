// Painting a shape again from a kept copy of the pixels it paints.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>

namespace charts {

// Paints what `paint` paints onto the painter's picture, from a stamp: the
// first time, `paint` paints onto a transparent picture, which is kept; every
// time, that picture is painted over the chart. Blending the kept coverage
// over the chart gives the very pixels painting the shape there gives, as
// long as every pixel of the shape is painted once and the shape stands at a
// whole-pixel offset from where the stamp was made. The stamp is used only
// where it is shown to: when it is made, the shape is painted both ways onto
// a patch of noise in the chart's format, and a stamp that differs there (a
// platform that blends its text otherwise, say) is never used; the shape is
// then painted anew each time. Copying a stamp costs a small part of filling
// a curve or setting a text again, which matters for the 27 dots of a day arc
// and for a label painted with every calculation.
//   key     what `paint` paints, the same for the same shape and look
//   area    a rectangle of the chart, picture pixels, that holds all the
//           shape may paint; `paint` paints with its top-left corner as the
//           origin
//   return  the rectangle of pixels it may have changed
QRect PaintStamped(QPainter& painter, const QString& key, QRect area,
                   const std::function<void(QPainter&)>& paint);

}  // namespace charts
