// The day-arc grid "Tagbogen_D": graph paper with a time axis for 0 to 24 h,
// an altitude axis and the lines of +90° and −90° altitude.
#pragma once

#include <QImage>

namespace pictures {

// The grid, 1000 × 400 px. Positions in this picture are pixel indices: the
// time axis fills rows 191 and 192, the altitude axis columns 28 and 29, so
// the origin lies at (28.5, 191.5); hour h is at x = 28.5 + 38.375·h.
QImage drawDayArcGrid();

}  // namespace pictures
