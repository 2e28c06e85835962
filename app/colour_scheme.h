// Whether the desktop shows light or dark, as the window follows it.
#pragma once

#include <QPalette>

namespace app {

enum class ColourScheme { Light, Dark };

// A palette is dark when its window colour is darker than its window text.
bool IsDark(const QPalette& palette);

// The desktop's scheme: dark when the platform says so (Qt 6.5 and later) or
// when the application's palette, which comes from the platform theme, is
// dark; light otherwise.
ColourScheme DesktopColourScheme();

}  // namespace app
