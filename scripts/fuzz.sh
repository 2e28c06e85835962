#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-fuzz/) and runs each for a bounded
# time. Fails on the first target that finds a crash, a sanitizer report or a
# failed check, and says where libFuzzer saved the input.
#   scripts/fuzz.sh         60 seconds per target
#   scripts/fuzz.sh 300     300 seconds per target
#
# Each run starts from the committed seeds (tests/fuzz/corpus/<target>/) and
# the inputs that once failed (tests/fuzz/regressions/<target>/), read only;
# what it learns goes into build-fuzz/corpus/<target>/, which later runs go on
# from, so the committed corpus does not grow.
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi

zenitrion_install_check_deps
zenitrion_build fuzz

cd "$ZENITRION_ROOT"
export QT_QPA_PLATFORM=offscreen
# fontconfig keeps its cache to the end of the process (scripts/lsan.supp).
export LSAN_OPTIONS="suppressions=$ZENITRION_ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for target in number_format compute date_time; do
  corpus=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  leaks=1
  if [[ $target == date_time ]]; then
    # No leak check for the window. Qt's calendar (Qt 6.4 and 6.8) frees
    # the validator of a date typed into it only when its 1.5 s timer runs
    # out or the typing ends with Return or Escape, so a window closed at once
    # after a click outside the calendar leaves it behind; and as most inputs
    # fill some cache of Qt's, the check would run nearly every input twice.
    # The sanitizer test run (./test.sh --sanitize) checks the fields' tests
    # for leaks; AddressSanitizer's checks of every access stay on here.
    leaks=0
  fi
  echo "== fuzz_$target for $seconds s"
  # A single input that takes more than 20 s hangs; 4 GB is far above what
  # the window needs under AddressSanitizer.
  if ! ASAN_OPTIONS=detect_leaks=$leaks nice build-fuzz/tests/fuzz/fuzz_"$target" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$crashes/" \
    "$corpus" tests/fuzz/corpus/"$target" tests/fuzz/regressions/"$target"; then
    found=$(ls -t "$crashes" | head -n 1)
    if [[ -z $found ]]; then
      echo "fuzz_$target failed without saving an input; see its output above" >&2
      exit 1
    fi
    echo >&2
    echo "fuzz_$target failed. The input is $crashes/$found" >&2
    echo "Replay it: build-fuzz/tests/fuzz/fuzz_$target $crashes/$found" >&2
    echo "Once mended, keep it: cp $crashes/$found tests/fuzz/regressions/$target/" >&2
    exit 1
  fi
done
echo "fuzz: every target ran $seconds s without a finding"
