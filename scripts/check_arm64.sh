#!/usr/bin/env bash
# The arm64 build, checked on an x86-64 Debian machine:
#   scripts/check_arm64.sh
# - cross-builds everything for arm64 with warnings as errors (preset
#   ci-arm64, in build-arm64/) and runs every test under qemu-aarch64 with the
#   same expected numbers, texts and pixels as on x86-64 (the end-to-end test,
#   which drives the build machine's own desktop, is left out);
# - runs tools/fingerprint in the arm64 build under qemu-aarch64 and in the
#   build machine's build (build/) and requires the same lines: the same
#   read-outs, the same bits of every number of the observation state, the
#   same marker words and the same pixels of the charts and of both pages, in
#   the light and the dark scheme;
# - builds the arm64 Debian package of that build and checks it as the amd64
#   one (scripts/check_package.sh), then builds the release package twice and
#   requires the same bytes and a hardened program
#   (scripts/check_reproducible.sh release-arm64).
# Installs what is missing, the arm64 libraries from Debian's multiarch
# archive included.
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZENITRION_ROOT=$project
source "$project/scripts/deps.sh"
zenitrion_install_missing
zenitrion_install_arm64
cd "$project"
started=$(date +%s)
step() {
  echo "check_arm64: $1 ($(($(date +%s) - started)) s)"
}

export QT_QPA_PLATFORM=offscreen
step "cross build, preset ci-arm64"
zenitrion_build ci-arm64
step "the tests under qemu-aarch64"
ctest --preset ci-arm64 --parallel "$(nproc)"

step "the fingerprint of the window, arm64 under qemu-aarch64 against x86-64"
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake --preset default >/dev/null
fi
cmake --build build --target zenitrion_fingerprint --parallel "$(nproc)" >/dev/null
fingerprints=$(mktemp -d)
trap 'rm -rf "$fingerprints"' EXIT
build/tools/fingerprint/zenitrion_fingerprint >"$fingerprints/build-machine.txt" 2>/dev/null
qemu-aarch64 -L / build-arm64/tools/fingerprint/zenitrion_fingerprint \
  >"$fingerprints/arm64.txt" 2>/dev/null
if ! cmp -s "$fingerprints/build-machine.txt" "$fingerprints/arm64.txt"; then
  echo "check_arm64: the arm64 window shows otherwise than the build machine's:" >&2
  diff "$fingerprints/build-machine.txt" "$fingerprints/arm64.txt" | head -n 40 >&2
  exit 1
fi
echo "check_arm64: the same $(wc -l <"$fingerprints/arm64.txt") lines on both"

step "the arm64 package"
scripts/check_package.sh build-arm64
step "the arm64 release package, reproducible and hardened"
scripts/check_reproducible.sh release-arm64
step "passed"
