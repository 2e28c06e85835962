#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/TB.h"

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
    application = std::make_unique<QApplication>(argc, argv);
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
