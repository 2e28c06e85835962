// The window's layout as the tests expect it, each fact written once on the
// tests' side: the layout's size, a phone's screen, the page area and the
// places of the controls the tests aim at, as app/TB.ui lays them out. A
// test holds the window against these, never against the program's own
// numbers; the end-to-end test reads the same facts from the build
// (tests/e2e/e2e_facts.cpp writes them out).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace testsupport {

// The stored layout's size: the window at rest.
inline constexpr QSize kLayoutSize(395, 707);

// A phone's screen, 360 logical pixels wide: the layout at 360/395.
inline constexpr QSize kPhoneSize(360, 645);

// The pages' place in the window: below the top bar, 48 high, and above the
// bottom bar, 48 high.
inline constexpr QRect kPageArea(0, 48, 395, 611);

// Places in the window at rest, pixels: "Berechne" at (232, 104) of the
// first page, "Next" at the top bar's right end, the sky dial at (24, 232)
// of the first page.
inline constexpr QRect kBerechnePlace(232, 152, 129, 33);
inline constexpr QRect kNextPlace(347, 0, 48, 48);
inline constexpr QRect kSkyDialPlace(24, 280, 200, 200);

// A sideways stroke across the middle of the page area, over the first
// page's sky dial and the second page's clock, clear of every control that
// acts when pressed: its two ends, pixels in the window.
inline constexpr QPoint kStrokeLeftEnd(40, 400);
inline constexpr QPoint kStrokeRightEnd(210, 400);

}  // namespace testsupport
