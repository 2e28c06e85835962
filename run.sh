#!/usr/bin/env bash
# Builds Zenitrion and starts it. Installs what is missing first (Debian 12 or 13,
# as root or with sudo). Without a display it runs under a virtual X server.
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

zenitrion_install_missing
zenitrion_build default --target zenitrion

program="$ZENITRION_ROOT/build/app/zenitrion"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "No display found: starting Zenitrion under a virtual X server (xvfb-run)."
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$program"
fi
exec "$program"
