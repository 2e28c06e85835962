// What the tests require of the window's colours: the contrast WCAG 2 asks
// of text, stated here once and never taken from the program, whose own aim
// is the thing checked.
#pragma once

namespace wcag {

// The least contrast of normal text against its background at level AA.
inline constexpr double kTextContrast = 4.5;

}  // namespace wcag
