// The moon-phase ring "Mondphasen": eight photographs of the moon around a
// photograph of the earth, on black.
#pragma once

#include <QImage>

namespace pictures {

// The ring, 400 × 400 px. The phases advance counter-clockwise from the new
// moon at the right, 45° per eighth of the lunation, and the point at radius
// 146 around (200, 200) in the direction of each phase lies on its disc.
QImage DrawMoonPhaseRing();

}  // namespace pictures
