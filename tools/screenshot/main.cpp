// Renders the main window's two pages into PNG files, as the README and the
// software-centre entry show them:
//   zenitrion_screenshot <output folder>
// writes page1.png (first page after "Zeitübernahme" and "Berechne") and
// page2.png (second page after "TB-Sonne"). Numbers are set with a German
// locale, and the clock stands still at the captured time, so the same
// program always gives the same pictures. Run it with
// QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 shows high-DPI.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextStream>
#include <QTime>

#include "app/TB.h"
#include "app/widgets/analogclock.h"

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

void Click(QWidget& window, const char* button) {
  window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Stops the clock on the second page at the captured time of day.
void FreezeClock(THeaderFooterwithNavigation& window) {
  const observation::Beobachtung& b = window.beobachtung();
  auto* clock = window.findChild<AnalogClock*>();
  clock->setActive(false);
  clock->setTime(QTime(b.Stunde, b.Minute, b.Sekunde));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  THeaderFooterwithNavigation window;
  window.show();
  auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("TabControl1"));

  Click(window, "SystimeBtn");  // "Zeitübernahme"
  Click(window, "BerechBtn");   // "Berechne"
  FreezeClock(window);
  bool saved = Save(window, folder, QStringLiteral("page1.png"));
  pages->setCurrentIndex(1);
  Click(window, "Tbsonne");  // "TB-Sonne"
  saved = Save(window, folder, QStringLiteral("page2.png")) && saved;
  return saved ? 0 : 1;
}
