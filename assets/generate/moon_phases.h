// The moon-phase ring "Mondphasen": eight photographs of the moon around a
// photograph of the earth, on black.
#pragma once

#include <QImage>

namespace pictures {

// The ring of geometry::moon_ring. The phases advance counter-clockwise from
// the new moon at the right, 45° per eighth of the lunation, and the point on
// the moon-age marker's circle in the direction of each phase lies on its disc.
QImage DrawMoonPhaseRing();

}  // namespace pictures
