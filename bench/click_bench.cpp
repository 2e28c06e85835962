// What a click costs on the real main window against one repaint of the
// whole window, and whether clicks stay as cheap through a long session.
//
// A click is measured as the click itself plus the event processing right
// after it, which paints what the click changed; one repaint() of the whole
// window follows in the same iteration and is the yardstick. Each is the
// median over the iterations. Run on the platform QT_QPA_PLATFORM names
// (offscreen by default; xcb under a virtual X server).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/TB.h"
#include "bench/moment_step.h"
#include "tests/support/window.h"
#include "tests/support/window_controls.h"

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double Microseconds(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e3;
}

// Bytes the heap holds now.
double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

// Captures the n-th of a series of moments: a day and 54 min 49 s apart, so
// every read-out and marker differs from the last, in a city of the list in
// turn.
void CaptureMomentNumber(const QWidget& window, int n) {
  const QDateTime moment = QDateTime(testsupport::StartDate(), testsupport::StartTimeToTheSecond())
                               .addDays(n)
                               .addSecs(qint64{n} * bench::kStepSeconds);
  testsupport::SetDateAndTime(window, moment.date(), moment.time());
  const int cities = testsupport::FindControl<QComboBox>(window, "Ortcobox")->count();
  testsupport::ChooseCity(window, 1 + n % (cities - 1));
  testsupport::ClickButton(window, "SystimeBtn");
}

// The real window, shown, on the page of the button to be clicked, with a
// first calculation done so that every chart has been drawn on once.
std::unique_ptr<THeaderFooterwithNavigation> OpenOnPage(int page) {
  std::unique_ptr<THeaderFooterwithNavigation> window;
  if (!testsupport::OpenWindow(window)) qFatal("the window did not show");
  testsupport::ShowPage(*window, page);
  CaptureMomentNumber(*window, 0);
  testsupport::ClickButton(*window, "BerechBtn");
  testsupport::ClickButton(*window, "Tbsonne");
  QApplication::processEvents();
  return window;
}

QPushButton* Button(const QWidget& window, const char* name) {
  return testsupport::FindControl<QPushButton>(window, name);
}

// "Berechne" on the first page and "TB-Sonne" on the second, the way a user
// clicks them: again for the same moment (args 0), or each time for a new
// one, captured beforehand outside the measurement (args 1).
void ClickRatio(benchmark::State& state, const char* name, int page) {
  const auto window = OpenOnPage(page);
  QPushButton* clicked = Button(*window, name);
  const bool newMoment = state.range(0) != 0;
  const bool dayArc = page == 1;
  std::vector<double> clicks, paints, together, repaints;
  int n = 0;
  for (auto _ : state) {
    if (newMoment) {
      state.PauseTiming();
      CaptureMomentNumber(*window, ++n);
      if (dayArc) Button(*window, "BerechBtn")->click();
      QApplication::processEvents();
      state.ResumeTiming();
    }
    QElapsedTimer timer;
    timer.start();
    clicked->click();
    const double click = Microseconds(timer);
    QApplication::processEvents();
    const double paint = Microseconds(timer) - click;
    timer.restart();
    window->repaint();
    const double repaint = Microseconds(timer);
    clicks.push_back(click);
    paints.push_back(paint);
    together.push_back(click + paint);
    repaints.push_back(repaint);
    state.SetIterationTime((click + paint) / 1e6);
  }
  const double repaint = Median(repaints);
  state.counters["click_us"] = Median(clicks);
  state.counters["paint_us"] = Median(paints);
  state.counters["together_us"] = Median(together);
  state.counters["repaint_us"] = repaint;
  state.counters["ratio"] = repaint > 0.0 ? Median(together) / repaint : 0.0;
}

void BM_ClickBerechne(benchmark::State& state) { ClickRatio(state, "BerechBtn", 0); }
void BM_ClickTbSonne(benchmark::State& state) { ClickRatio(state, "Tbsonne", 1); }
BENCHMARK(BM_ClickBerechne)
    ->ArgName("new_moment")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickTbSonne)
    ->ArgName("new_moment")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A long session: 20 000 clicks of one button, each for a new moment, with
// "KS neu" on that button's page after every 1 000 as a user clears a
// crowded chart now and then. Reports the median click (with the painting
// it causes) of the first and of the last thousand; the heap each click
// keeps while its markers are shown (the median over the rounds between two
// "KS neu", the first left out: it also holds the chart's own copy of its
// picture, made once); and what is left per click once "KS neu" has cleared
// the chart, from the end of the first round to the end of the last.
void LongSession(benchmark::State& state, const char* name, int page,
                 std::initializer_list<const char*> clear) {
  constexpr int kClicks = 20000;
  constexpr int kClearEvery = 1000;
  constexpr int kWindow = 1000;
  for (auto _ : state) {
    const auto window = OpenOnPage(page);
    QPushButton* clicked = Button(*window, name);
    const bool dayArc = page == 1;
    std::vector<double> times;
    times.reserve(kClicks);
    std::vector<double> kept;  // heap the shown markers hold, per click, round by round
    const auto clearCharts = [&window, clear] {
      for (const char* button : clear) Button(*window, button)->click();
      QApplication::processEvents();
    };
    clearCharts();
    double cleared = HeapBytes();
    double afterFirstRound = 0.0;
    for (int n = 1; n <= kClicks; ++n) {
      CaptureMomentNumber(*window, n);
      if (dayArc) Button(*window, "BerechBtn")->click();
      QApplication::processEvents();
      QElapsedTimer timer;
      timer.start();
      clicked->click();
      QApplication::processEvents();
      times.push_back(Microseconds(timer));
      if (n % kClearEvery == 0) {
        if (n > kClearEvery) kept.push_back((HeapBytes() - cleared) / kClearEvery);
        clearCharts();
        cleared = HeapBytes();
        if (n == kClearEvery) afterFirstRound = cleared;
      }
    }
    const double first = Median({times.begin(), times.begin() + kWindow});
    const double last = Median({times.end() - kWindow, times.end()});
    state.counters["first_1000_us"] = first;
    state.counters["last_1000_us"] = last;
    state.counters["last_vs_first"] = first > 0.0 ? last / first : 0.0;
    state.counters["kept_bytes_per_click"] = Median(kept);
    state.counters["left_bytes_per_click"] = (cleared - afterFirstRound) / (kClicks - kClearEvery);
  }
}

void BM_LongSessionBerechne(benchmark::State& state) {
  LongSession(state, "BerechBtn", 0, {"KSneuBtn"});
}
// The day arc needs a calculation for each new day, which marks the sky dial
// too: both charts are cleared.
void BM_LongSessionTbSonne(benchmark::State& state) {
  LongSession(state, "Tbsonne", 1, {"Ksneu", "KSneuBtn"});
}
BENCHMARK(BM_LongSessionBerechne)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongSessionTbSonne)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
