#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstring>
#include <exception>
#include <memory>

#include "app/TB.h"
#include "app/colour_scheme.h"
#include "app/field_style.h"
#include "app/startup_failure.h"

namespace app {

namespace {

// Loads Qt's own translations for the user's language, so that standard
// dialogs speak German under a German locale.
void InstallTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// The widget style the command line names ("-style NAME", "-style=NAME", or
// the same with "--"), which QApplication then tries to apply; empty when it
// names none. "-style" as the last word names none, as Qt reads it.
QString NamedStyle(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strncmp(arg, "--", 2) == 0) ++arg;
    if (std::strncmp(arg, "-style=", 7) == 0) return QString::fromLocal8Bit(arg + 7);
    if (std::strcmp(arg, "-style") == 0 && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
  }
  return {};
}

// The window is laid out at fixed positions and sizes made for the metrics
// of Qt's Fusion style; a desktop's own style (QT_STYLE_OVERRIDE, a platform
// theme's choice) may draw wider frames and buttons that cut its texts off.
// So the window uses Fusion unless the user names a style that Qt has. Where
// the desktop's style brought the palette (no platform theme gives one), its
// light or dark colours stay.
void UseFusionStyle() {
  QApplication::style();  // made on first use: the desktop's style, with its palette
  const QPalette desktop = QApplication::palette();
  QApplication::setStyle(QStyleFactory::create(QLatin1String(kLayoutStyle)));
  if (IsDark(desktop) != IsDark(QApplication::palette())) {
    // Every colour set, so that none is taken from Fusion's own palette; an
    // inactive window is drawn like an active one, as Fusion draws it.
    QPalette kept;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      kept.setBrush(QPalette::Active, r, desktop.brush(QPalette::Active, r));
      kept.setBrush(QPalette::Inactive, r, desktop.brush(QPalette::Active, r));
      kept.setBrush(QPalette::Disabled, r, desktop.brush(QPalette::Disabled, r));
    }
    QApplication::setPalette(kept);
  }
}

}  // namespace

int RunProgram(int& argc, char* argv[], const std::function<void(QWidget&)>& afterShow) {
  std::unique_ptr<QApplication> application;
  std::unique_ptr<THeaderFooterwithNavigation> HeaderFooterwithNavigation;
  try {
    const QString namedStyle = NamedStyle(argc, argv);
    {
      const PlatformStartGuard guard;  // no display: one line and kStartupFailure
      application = std::make_unique<QApplication>(argc, argv);
    }
    if (namedStyle.isEmpty() ||
        QApplication::style()->name().compare(namedStyle, Qt::CaseInsensitive) != 0) {
      UseFusionStyle();
    }
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    InstallTranslations(*application);
    // The window's texts are German and its layout fixed: nothing mirrors
    // under a right-to-left language, Qt's translations of one or -reverse,
    // neither the window nor Qt's own dialogs and pop-ups.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    HeaderFooterwithNavigation = std::make_unique<THeaderFooterwithNavigation>();
    HeaderFooterwithNavigation->show();
    if (afterShow) {
      afterShow(*HeaderFooterwithNavigation);
    }
  } catch (const std::exception& error) {
    ReportStartupFailure(error.what());
    return kStartupFailure;
  } catch (...) {
    ReportStartupFailure("unbekannter Fehler");
    return kStartupFailure;
  }
  const int exitCode = QApplication::exec();
  HeaderFooterwithNavigation.reset();  // the window goes before the application
  return exitCode;
}

}  // namespace app
