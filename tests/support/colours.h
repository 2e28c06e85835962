// The colours the tests expect, ARGB, each written once on the tests' side,
// so that a colour changed in the program shows as a failing test. The
// markers' and the coloured texts' colours are named as the program's
// original palette names them (claGoldenrod and the others, the glossary
// of docs/ARCHITECTURE.md); the window's own look, which the original left
// to its platform, has names of ours.
#pragma once

#include <QColor>

namespace testsupport {

// The charts' markers and grounds.
inline constexpr QRgb claGoldenrod = 0xFFDAA520;  // the sun's dots: sky dial and day arc
inline constexpr QRgb claSilver = 0xFFC0C0C0;     // the moon's dot on the sky dial
inline constexpr QRgb claYellow = 0xFFFFFF00;     // the moon-age marker on the ring
inline constexpr QRgb claDarkblue = 0xFF00008B;   // the earth disc; the moon's altitude and the
                                                  // day arc's city as texts
inline constexpr QRgb claWhite = 0xFFFFFFFF;      // the dial's and the day arc's ground
inline constexpr QRgb claBlack = 0xFF000000;      // the moon ring's ground

// The coloured texts and tinted buttons of the light scheme.
inline constexpr QRgb claBrown = 0xFFA52A2A;  // the sun's altitude read-out
inline constexpr QRgb claGold = 0xFFFFD700;   // "TB-Sonne"
inline constexpr QRgb claTeal = 0xFF008080;   // "KS neu" under the day arc

// The window's own surfaces in the light scheme.
inline constexpr QRgb kTopBar = 0xFF1F3A5F;         // the top bar, and its page buttons
inline constexpr QRgb kTopBarText = 0xFFFFFFFF;     // the title and the page buttons' texts
inline constexpr QRgb kBottomBar = 0xFFE8ECF2;      // the bottom bar
inline constexpr QRgb kBottomBarText = 0xFF505A69;  // the footer
inline constexpr QRgb kSummaryPanel = 0xFFFFFFFF;   // the summary panel
inline constexpr QRgb kClear = 0x00FFFFFF;          // the summary's fields: the panel shows through

}  // namespace testsupport
