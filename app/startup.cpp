#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "app/TB.h"
#include "app/colour_scheme.h"
#include "app/field_style.h"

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

// Whether the command line names a widget style ("-style NAME", "-style=NAME",
// or the same with "--"), which QApplication then applies.
bool NamesStyle(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strncmp(arg, "--", 2) == 0) ++arg;
    if (std::strcmp(arg, "-style") == 0 || std::strncmp(arg, "-style=", 7) == 0) return true;
  }
  return false;
}

// The window is laid out at fixed positions and sizes made for the metrics
// of Qt's Fusion style; a desktop's own style (QT_STYLE_OVERRIDE, a platform
// theme's choice) may draw wider frames and buttons that cut its texts off.
// So the window uses Fusion unless the user names a style. Where the
// desktop's style brought the palette (no platform theme gives one), its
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

// One line on standard error that says why the program could not start,
// before it ends with kStartupFailure.
void ReportStartupFailure(const char* why) {
  std::fprintf(stderr, "zenitrion: Das Programm konnte nicht starten: %s\n", why);
}

}  // namespace

int RunProgram(int& argc, char* argv[], const std::function<void(QWidget&)>& afterShow) {
  std::unique_ptr<QApplication> application;
  std::unique_ptr<THeaderFooterwithNavigation> HeaderFooterwithNavigation;
  try {
    const bool styleNamed = NamesStyle(argc, argv);
    application = std::make_unique<QApplication>(argc, argv);
    if (!styleNamed) UseFusionStyle();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    InstallTranslations(*application);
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
