// Whole-process measures: time from exec to the first painted frame and peak
// resident memory, for Zenitrion's start-up and for a minimal Qt window; and
// the CPU time Zenitrion uses while it sits open with the clock ticking.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessResult {
  double seconds = 0.0;  // wall time from spawn to exit
  double peakMiB = 0.0;  // peak resident set size the process reported
  int status = -1;
};

// Runs a probe to its end, reading the "peak_kib N" line it prints.
ProcessResult RunProcess(const std::vector<std::string>& command) {
  std::vector<char*> args;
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
  long kib = 0;
  if (const std::size_t at = printed.find("peak_kib "); at != std::string::npos) {
    kib = std::stol(printed.substr(at + 9));
  }
  result.peakMiB = kib / 1024.0;
  result.status = status;
  return result;
}

void StartUp(benchmark::State& state, std::vector<std::string> command) {
  double peak = 0.0;
  for (auto _ : state) {
    const ProcessResult run = RunProcess(command);
    if (run.status != 0) {
      state.SkipWithError("the probe did not exit cleanly");
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = run.peakMiB;
  }
  state.counters["peak_MiB"] = peak;
}

void BM_StartupZenitrion(benchmark::State& state) {
  StartUp(state, {ZENITRION_STARTUP_PROBE});
}
void BM_StartupBaselineWindow(benchmark::State& state) {
  StartUp(state, {ZENITRION_BASELINE_PROBE});
}
void BM_StartupBaselineWindowWithText(benchmark::State& state) {
  StartUp(state, {ZENITRION_BASELINE_PROBE, "--text"});
}
BENCHMARK(BM_StartupZenitrion)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBaselineWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBaselineWindowWithText)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// CPU time over 10 s with the window open on the clock's page, as a share of
// one core.
void BM_IdleCpu(benchmark::State& state) {
  constexpr int kSeconds = 10;
  double share = 0.0;
  for (auto _ : state) {
    const std::string command = std::string(ZENITRION_STARTUP_PROBE) + " --idle " +
                                std::to_string(kSeconds);
    FILE* output = popen(command.c_str(), "r");
    double cpuSeconds = -1.0;
    if (output == nullptr || std::fscanf(output, "%lf", &cpuSeconds) != 1) {
      state.SkipWithError("the idle probe printed nothing");
    }
    if (output != nullptr) {
      pclose(output);
    }
    share = cpuSeconds / kSeconds;
  }
  state.counters["cpu_percent"] = share * 100.0;
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
