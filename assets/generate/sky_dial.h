// The sky dial "TK": rings of right-ascension hours, the constellations and
// the zodiac signs that the sun passes, around an empty white centre.
#pragma once

#include <QImage>

namespace pictures {

// The dial of geometry::sky_dial, black line drawing on white, all
// circles about its centre to within a quarter pixel. Hour H of right
// ascension lies at the screen angle 90° + 15°·H, counted counter-clockwise
// from the right.
QImage DrawSkyDial();

}  // namespace pictures
