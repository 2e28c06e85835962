#!/usr/bin/env bash
# Installs the Debian packages that building, testing, running and checking
# the Debian package need, but only those that are missing. The names are the
# same on Debian 12 and Debian 13. Sourced by run.sh, test.sh, .ci/run and the
# scripts in scripts/ that build: check_arm64.sh, check_package.sh,
# check_reproducible.sh and fuzz.sh.
set -euo pipefail

zenitrion_packages=(
  # dpkg-buildflags (dpkg-dev) gives the hardening flags of every build, and
  # git the date of the package (its last commit)
  cmake g++ make pkg-config dpkg-dev git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
  libgl-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libbenchmark-dev
  xvfb xauth
  # formatting, static analysis (clang-tidy 19 on both releases, so that
  # Debian 12 finds what Debian 13 finds), the package checks (hardening-check
  # is in devscripts), and CI's fresh Debian 13
  clang-format clang-tidy-19 lintian appstream desktop-file-utils devscripts debootstrap
  # the end-to-end test: a session bus with the accessibility bus, AT-SPI and
  # Xlib for Debian's python3, X input events and screenshots; GNOME's dark
  # theme through Qt's GTK platform theme; a headless Wayland compositor and
  # Qt's Wayland platform
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi python3-xlib
  xdotool imagemagick qt6-gtk-platformtheme weston qt6-wayland
  # GNOME's Adwaita widget styles, whose wider padding the window test under
  # every installed style meets
  adwaita-qt6
  # the fuzz build (scripts/fuzz.sh): clang, and its runtime libraries with
  # libFuzzer and the sanitizers (libclang-rt-dev, under the same name on
  # Debian 12 and 13)
  clang libclang-rt-dev
)

# The arm64 cross build on an x86-64 machine (presets arm64, ci-arm64 and
# release-arm64): Debian's cross compiler, qemu-aarch64 to run the arm64
# tests, and the arm64 libraries from Debian's multiarch archive, beside the
# build machine's own. Installing them prints "Exec format error" from a
# library's set-up script that runs an arm64 helper; the install succeeds.
zenitrion_arm64_packages=(
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libbenchmark-dev:arm64
)

# zenitrion_install PACKAGE...: installs those of the packages that are not
# installed yet, after apt-get update.
zenitrion_install() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

zenitrion_install_missing() {
  zenitrion_install "${zenitrion_packages[@]}"
}

# Adds arm64 to dpkg's architectures, once, and installs what the arm64 cross
# build needs.
zenitrion_install_arm64() {
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
      sudo=(sudo)
    fi
    "${sudo[@]}" dpkg --add-architecture arm64
  fi
  zenitrion_install "${zenitrion_arm64_packages[@]}"
}

zenitrion_build() {
  # $1: a configure preset of CMakePresets.json; further arguments go to the
  # build step (e.g. --target zenitrion). Uses ccache when it is installed.
  local preset=$1
  shift
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  (cd "$ZENITRION_ROOT" &&
    cmake --preset "$preset" "${launcher[@]}" >/dev/null &&
    cmake --build --preset "$preset" --parallel "$(nproc)" "$@")
}
