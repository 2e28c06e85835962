// The compute command and the day-arc plot on the real main window,
// offscreen: the click handlers alone, and the handler followed by the
// repaint it causes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>

#include "app/TB.h"

namespace {

QPushButton* Button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// "Zeitübernahme" then "Berechne": every read-out set, the sky dial and the
// moon-phase ring painted.
void BM_CaptureAndCompute(benchmark::State& state) {
  THeaderFooterwithNavigation window;
  window.show();
  QApplication::processEvents();
  QPushButton* capture = Button(window, "SystimeBtn");
  QPushButton* compute = Button(window, "BerechBtn");
  const bool repaint = state.range(0) != 0;
  for (auto _ : state) {
    capture->click();
    compute->click();
    if (repaint) {
      QApplication::processEvents();
    }
  }
}
BENCHMARK(BM_CaptureAndCompute)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "TB-Sonne" with its 27 dots, on the second page.
void BM_DayArc(benchmark::State& state) {
  THeaderFooterwithNavigation window;
  window.findChild<QStackedWidget*>(QStringLiteral("TabControl1"))->setCurrentIndex(1);
  window.show();
  QApplication::processEvents();
  Button(window, "SystimeBtn")->click();
  Button(window, "BerechBtn")->click();
  QPushButton* dayArc = Button(window, "Tbsonne");
  const bool repaint = state.range(0) != 0;
  for (auto _ : state) {
    dayArc->click();
    if (repaint) {
      QApplication::processEvents();
    }
  }
}
BENCHMARK(BM_DayArc)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
