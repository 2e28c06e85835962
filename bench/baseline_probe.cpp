// The smallest Qt Widgets programs that show a window of Zenitrion's size and
// quit after its first painted frame, printing their peak resident memory:
// the start-up baselines.
//   (no argument)  an empty window: no text, so no font is ever loaded
//   --text         the same window with one line of text, which pays for
//                  Qt's font set-up as any window with text does
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/first_frame.h"
#include "bench/peak_memory.h"
#include "tests/support/layout.h"

int main(int argc, char* argv[]) {
  const bool withText = argc >= 2 && std::strcmp(argv[1], "--text") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.resize(testsupport::kLayoutSize);
  if (withText) {
    auto* label = new QLabel(QStringLiteral("Zenitrion"), &window);
    label->move(150, 12);
  }
  window.installEventFilter(new QuitAfterFirstFrame(&window));
  window.show();
  const int exitCode = QApplication::exec();
  PrintPeakMemory();
  return exitCode;
}
