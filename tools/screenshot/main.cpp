// Renders the main window's two pages into PNG files, as the README and the
// software-centre entry show them:
//   zenitrion_screenshot <output folder>
// writes page1.png (first page after "Zeitübernahme" and "Berechne") and
// page2.png (second page after "TB-Sonne"), then the same two pages on a dark
// desktop, page1-dark.png and page2-dark.png. The window starts through the
// program's own start-up routine, so it has the program's style and follows
// the desktop's scheme as the program does. Numbers are set with a German
// locale, and the clock stands still at the captured time, so the same
// program always gives the same pictures. Run it with
// QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 shows high-DPI.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <QTimer>

#include "app/TB.h"
#include "app/startup.h"
#include "tests/support/window.h"
#include "tests/support/window_controls.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (!window.grab().save(path)) {
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
  }
  QTextStream(stdout) << path << "\n";
  return true;
}

// Both pages: the first after a calculation, the second after "TB-Sonne".
bool SavePages(THeaderFooterwithNavigation& window, const QDir& folder, const QString& suffix) {
  using testsupport::ClickButton;
  testsupport::ShowPage(window, 0);
  ClickButton(window, "KSneuBtn");    // a fresh dial for each picture
  ClickButton(window, "SystimeBtn");  // "Zeitübernahme"
  ClickButton(window, "BerechBtn");   // "Berechne"
  testsupport::StopClock(window);
  bool saved = Save(window, folder, QStringLiteral("page1%1.png").arg(suffix));
  testsupport::ShowPage(window, 1);
  ClickButton(window, "Ksneu");    // a fresh grid for each picture
  ClickButton(window, "Tbsonne");  // "TB-Sonne"
  return Save(window, folder, QStringLiteral("page2%1.png").arg(suffix)) && saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  bool saved = true;
  const int exitCode = app::RunProgram(argc, argv, [&](QWidget& shown) {
    auto& window = static_cast<THeaderFooterwithNavigation&>(shown);
    saved = SavePages(window, folder, QString());
    testsupport::TurnDark(window);
    saved = SavePages(window, folder, QStringLiteral("-dark")) && saved;
    QTimer::singleShot(0, qApp, [&saved] { QCoreApplication::exit(saved ? 0 : 1); });
  });
  return exitCode;
}
