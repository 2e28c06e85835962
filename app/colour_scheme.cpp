#include "app/colour_scheme.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "app/contrast.h"

namespace app {

bool IsDark(const QPalette& palette) {
  return RelativeLuminance(palette.color(QPalette::Window)) <
         RelativeLuminance(palette.color(QPalette::WindowText));
}

ColourScheme DesktopColourScheme() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark) {
    return ColourScheme::Dark;
  }
#endif
  // Also when the platform calls itself light: a dark palette (one the user
  // chose, say) needs the dark scheme's colours to be legible.
  return IsDark(QGuiApplication::palette()) ? ColourScheme::Dark : ColourScheme::Light;
}

}  // namespace app
