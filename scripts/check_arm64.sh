#!/usr/bin/env bash
# The arm64 build, checked on an x86-64 Debian machine:
#   scripts/check_arm64.sh
# - cross-builds the tests and the fingerprint tool for arm64 with warnings as
#   errors (preset ci-arm64, in build-ci-arm64/) and runs every test under
#   qemu-aarch64 with the same expected numbers, texts and pixels as on
#   x86-64 (the end-to-end test, which drives the build machine's own
#   desktop, is left out);
# - runs tools/fingerprint of that build under qemu-aarch64 and of the build
#   machine's CI build (build-ci/, made by ./test.sh ci first, or here) and
#   requires the same lines: what the window shows, to the last bit and pixel
#   (tools/fingerprint/main.cpp says what it writes);
# - builds the arm64 Debian package as Debian cross-builds one
#   (scripts/build_package.sh arm64 nocheck: its tests ran above), checks it
#   (scripts/check_package.sh arm64) and builds it again under reprotest's
#   variations, requiring the same bytes (scripts/check_reproducible.sh arm64).
# Installs what is missing, the arm64 libraries from Debian's multiarch
# archive included.
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"
zenitrion_install_check_deps
zenitrion_install_build_deps arm64
cd "$ZENITRION_ROOT"
started=$(date +%s)
step() {
  echo "check_arm64: $1 ($(($(date +%s) - started)) s)"
}

export QT_QPA_PLATFORM=offscreen  # for the fingerprint tool; ctest sets its own
step "cross build, preset ci-arm64"
zenitrion_build ci-arm64
step "the tests under qemu-aarch64"
ctest --preset ci-arm64 --parallel "$(nproc)"

step "the fingerprint of the window, arm64 under qemu-aarch64 against x86-64"
zenitrion_build ci --target zenitrion_fingerprint >/dev/null
fingerprints=$(mktemp -d)
trap 'rm -rf "$fingerprints"' EXIT
build-ci/tools/fingerprint/zenitrion_fingerprint >"$fingerprints/build-machine.txt" 2>/dev/null
qemu-aarch64 -L / build-ci-arm64/tools/fingerprint/zenitrion_fingerprint \
  >"$fingerprints/arm64.txt" 2>/dev/null
if ! cmp -s "$fingerprints/build-machine.txt" "$fingerprints/arm64.txt"; then
  echo "check_arm64: the arm64 window shows otherwise than the build machine's:" >&2
  diff "$fingerprints/build-machine.txt" "$fingerprints/arm64.txt" | head -n 40 >&2
  exit 1
fi
echo "check_arm64: the same $(wc -l <"$fingerprints/arm64.txt") lines on both"

step "the arm64 package"
scripts/build_package.sh arm64 nocheck
scripts/check_package.sh arm64
step "the arm64 package again, under reprotest's variations"
scripts/check_reproducible.sh arm64
step "passed"
