// Zenitrion's application icon, drawn at any pixel size.
#pragma once

#include <QImage>

namespace pictures {

// The icon at size x size pixels on a transparent background: a night-blue
// dial with four hour ticks, the earth in the middle, the sun on the rim and
// a crescent moon. Same geometry as assets/icons/zenitrion.svg (256 units).
QImage DrawAppIcon(int size);

}  // namespace pictures
