// The colours the charts paint their markers in, ARGB, named as the
// program's original palette names them. The tests keep their own copy, so
// that a changed colour in the program shows as a failing test.
#pragma once

#include <QColor>

namespace testsupport {

inline constexpr QRgb claGoldenrod = 0xFFDAA520;  // the sun's dots: sky dial and day arc
inline constexpr QRgb claSilver = 0xFFC0C0C0;     // the moon's dot on the sky dial
inline constexpr QRgb claYellow = 0xFFFFFF00;     // the moon-age marker on the ring
inline constexpr QRgb claDarkblue = 0xFF00008B;   // the earth disc in the dial's centre
inline constexpr QRgb claWhite = 0xFFFFFFFF;      // the dial's and the day arc's ground
inline constexpr QRgb claBlack = 0xFF000000;      // the moon ring's ground

}  // namespace testsupport
