// Zenitrion: starts the application, shows the main window and runs until it
// is closed (exit code 0); an exception during start-up ends with 217.
#include <QApplication>
#include <exception>

#include "app/TB.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  try {
    QApplication application(argc, argv);
    app::InstallTranslations(application);
    THeaderFooterwithNavigation HeaderFooterwithNavigation;
    HeaderFooterwithNavigation.show();
    return QApplication::exec();
  } catch (...) {
    return app::kStartupFailure;
  }
}
