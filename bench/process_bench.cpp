// Whole-process measures: start-up from exec to the first painted frame and
// peak resident memory, Zenitrion's against the smallest Qt Widgets program
// that shows a window of the same size, side by side; and the CPU time
// Zenitrion uses while it sits open with the clock ticking.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct ProcessResult {
  double seconds = 0.0;  // wall time from spawn to exit
  std::string output;    // what the process printed on standard output
  int status = -1;
};

// Runs a probe to its end, collecting what it prints.
ProcessResult RunProcess(const std::vector<std::string>& command) {
  std::vector<char*> args;
  args.reserve(command.size() + 1);
  for (const std::string& arg : command) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  ProcessResult result;
  int output[2];
  if (pipe(output) != 0) {
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    return result;
  }
  std::string printed;
  char buffer[256];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
    printed.append(buffer, static_cast<std::size_t>(n));
  }
  close(output[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.output = std::move(printed);
  result.status = status;
  return result;
}

// The number a probe printed after `key`, or -1 when it printed none.
double PrintedValue(const std::string& output, const std::string& key) {
  const std::size_t at = output.find(key + " ");
  return at == std::string::npos ? -1.0 : std::stod(output.substr(at + key.size() + 1));
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Start-up of Zenitrion against the smallest Qt Widgets program that shows a
// window of the same size, empty and with one line of text: the three are
// started in turn, 15 times each, so that a slow spell of the machine falls
// on all of them alike. Reports each median (exec to the first painted
// frame and the exit that follows it, in ms), the ratios to the empty
// window, and each peak resident memory (MiB).
void BM_StartupRatio(benchmark::State& state) {
  constexpr int kRuns = 15;
  struct Probe {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> ms;
    double peakMiB = 0.0;
  };
  Probe probes[] = {{"zenitrion", {ZENITRION_STARTUP_PROBE}, {}},
                    {"empty", {ZENITRION_BASELINE_PROBE}, {}},
                    {"text", {ZENITRION_BASELINE_PROBE, "--text"}, {}}};
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      for (Probe& probe : probes) {
        const ProcessResult result = RunProcess(probe.command);
        if (result.status != 0) {
          state.SkipWithError("a start-up probe did not exit cleanly");
          return;
        }
        probe.ms.push_back(result.seconds * 1e3);
        probe.peakMiB = std::max(probe.peakMiB, PrintedValue(result.output, "peak_kib") / 1024.0);
      }
    }
    state.SetIterationTime(Median(probes[0].ms) / 1e3);
  }
  const double empty = Median(probes[1].ms);
  for (Probe& probe : probes) {
    const std::string name = probe.name;
    state.counters[name + "_ms"] = Median(probe.ms);
    state.counters[name + "_peak_MiB"] = probe.peakMiB;
  }
  state.counters["ratio"] = Median(probes[0].ms) / empty;
  state.counters["text_ratio"] = Median(probes[2].ms) / empty;
}
BENCHMARK(BM_StartupRatio)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// CPU time over 10 s with the window open on the clock's page, as a share of
// one core.
void BM_IdleCpu(benchmark::State& state) {
  constexpr int kSeconds = 10;
  double share = 0.0;
  for (auto _ : state) {
    const ProcessResult run =
        RunProcess({ZENITRION_STARTUP_PROBE, "--idle", std::to_string(kSeconds)});
    const double cpuSeconds = PrintedValue(run.output, "idle_cpu_seconds");
    if (run.status != 0 || cpuSeconds < 0.0) {
      state.SkipWithError("the idle probe did not report its CPU time");
      return;
    }
    share = cpuSeconds / kSeconds;
  }
  state.counters["cpu_percent"] = share * 100.0;
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
