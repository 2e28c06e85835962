#!/usr/bin/env bash
# Builds Zenitrion and runs every test, headless. Installs what is missing
# first (Debian 12, as root or with sudo). Safe to run again.
#   ./test.sh              the normal build, in build/
#   ./test.sh --sanitize   the same tests built with AddressSanitizer and
#                          UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

zenitrion_install_missing
export QT_QPA_PLATFORM=offscreen

if [[ ${1:-} == --sanitize ]]; then
  zenitrion_build "$ZENITRION_ROOT/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENITRION_SANITIZE=ON -DZENITRION_BUILD_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=1
  export LSAN_OPTIONS=suppressions=$ZENITRION_ROOT/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir "$ZENITRION_ROOT/build-asan" --output-on-failure --parallel "$(nproc)"
else
  zenitrion_build "$ZENITRION_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  ctest --test-dir "$ZENITRION_ROOT/build" --output-on-failure --parallel "$(nproc)"
fi
