// Peak resident memory of this process image, for the start-up probes to
// report on exit. Read from VmHWM, which starts afresh at exec: the
// ru_maxrss of a spawned child would also count the memory of its parent.
#pragma once

#include <cstdio>
#include <cstring>

// Prints "peak_kib <VmHWM>" on standard output.
inline void PrintPeakMemory() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) {
    return;
  }
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    long kib = 0;
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
      std::printf("peak_kib %ld\n", kib);
      break;
    }
  }
  std::fclose(status);
}
