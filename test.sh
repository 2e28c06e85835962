#!/usr/bin/env bash
# Builds Zenitrion and runs every test, headless. Installs what is missing
# first (Debian 12, as root or with sudo). Safe to run again.
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

zenitrion_install_missing
zenitrion_build "$ZENITRION_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZENITRION_ROOT/build" --output-on-failure --parallel "$(nproc)"
