// Renders the main window's two pages into PNG files, before and after a
// calculation, for the README and for reviewing the look:
//   zenitrion_screenshot <output folder>
// Run it with QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 shows high-DPI.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextStream>

#include "app/TB.h"

namespace {

void Save(QWidget& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  window.grab().save(path);
  QTextStream(stdout) << path << "\n";
}

void Click(QWidget& window, const char* button) {
  window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  THeaderFooterwithNavigation window;
  window.show();
  auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("TabControl1"));

  Save(window, folder, QStringLiteral("page1-start.png"));
  Click(window, "SystimeBtn");
  Click(window, "BerechBtn");
  Save(window, folder, QStringLiteral("page1-computed.png"));
  pages->setCurrentIndex(1);
  Click(window, "Tbsonne");
  Save(window, folder, QStringLiteral("page2-computed.png"));
  return 0;
}
