#!/usr/bin/env bash
# Builds Zenitrion and runs every test, headless. Installs what is missing
# first (Debian 12 or 13, as root or with sudo): debian/control's build
# dependencies and the end-to-end test's desktop (scripts/deps.sh). Safe to
# run again.
#   ./test.sh              the normal build (preset "default", in build/)
#   ./test.sh --sanitize   the same tests built with AddressSanitizer and
#                          UndefinedBehaviorSanitizer (preset "asan", in build-asan/)
#   ./test.sh PRESET       any configure preset of CMakePresets.json that has a
#                          test preset of the same name, e.g. "ci" (warnings are
#                          errors, in build-ci/), or "arm64": cross-built for
#                          arm64 on an x86-64 machine, the tests run under
#                          qemu-aarch64 (in build-arm64/)
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

preset=${1:-default}
if [[ $preset == --sanitize ]]; then
  preset=asan
fi

zenitrion_install_test_deps
case $preset in
  ci) zenitrion_install libbenchmark-dev ;;  # the ci build compiles the benchmarks too
  *arm64*) zenitrion_install_build_deps arm64 && zenitrion_install qemu-user ;;
esac
zenitrion_build "$preset"
cd "$ZENITRION_ROOT"
ctest --preset "$preset" --parallel "$(nproc)"
