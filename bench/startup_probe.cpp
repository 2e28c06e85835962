// Starts exactly as Zenitrion does, through the same start-up routine, and
//   (no argument)       quits right after the first painted frame and prints
//                       its peak resident memory;
//   --idle SECONDS      shows the page with the clock, waits SECONDS after the
//                       first frame and prints the CPU seconds used meanwhile
//                       ("idle_cpu_seconds N").
// The start-up and idle benchmarks run it as a separate process.
#include <sys/resource.h>

#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "bench/first_frame.h"
#include "bench/peak_memory.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec) * 1e-6 +
         static_cast<double>(usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char* argv[]) {
  int idleSeconds = 0;
  if (argc >= 3 && std::strcmp(argv[1], "--idle") == 0) {
    idleSeconds = std::stoi(argv[2]);
  }
  const int exitCode = app::RunProgram(argc, argv, [idleSeconds](QWidget& window) {
    if (idleSeconds == 0) {
      window.installEventFilter(new QuitAfterFirstFrame(&window));
      return;
    }
    // The clock ticks only while its page is shown.
    window.findChild<QStackedWidget*>(QStringLiteral("TabControl1"))->setCurrentIndex(1);
    QTimer::singleShot(1000, &window, [&window, idleSeconds] {
      const double start = CpuSeconds();
      QTimer::singleShot(idleSeconds * 1000, &window, [start] {
        std::printf("idle_cpu_seconds %.6f\n", CpuSeconds() - start);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    });
  });
  if (idleSeconds == 0) {
    PrintPeakMemory();
  }
  return exitCode;
}
