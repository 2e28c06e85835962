#!/usr/bin/env bash
# Builds Zenitrion and starts it. Installs what is missing first (Debian 12 or
# 13, as root or with sudo): what debian/control says building and running the
# program need, nothing for the tests. Without a display it runs under a
# virtual X server.
set -euo pipefail
ZENITRION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$ZENITRION_ROOT/scripts/deps.sh"

zenitrion_install_program_deps
no_display=
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  no_display=1
  zenitrion_install xvfb xauth
fi
zenitrion_build program --target zenitrion

program="$ZENITRION_ROOT/build/app/zenitrion"
if [[ -n $no_display ]]; then
  echo "No display found: starting Zenitrion under a virtual X server (xvfb-run)."
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$program"
fi
exec "$program"
