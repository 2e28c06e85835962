#!/usr/bin/env bash
# Installs what the project's scripts need, only what is missing, on Debian
# 12 or 13 (as root, or with sudo). Sourced by run.sh, test.sh, .ci/run and
# the scripts in scripts/ that build or check. What is installed comes from:
# - debian/control: its Build-Depends are what building the program and its
#   tests needs (apt-get build-dep; the nocheck profile leaves out what only
#   the tests need), and the package's Depends what running it needs;
# - zenitrion_test_packages below: what ./test.sh needs beyond that, for the
#   end-to-end test;
# - zenitrion_check_packages and zenitrion_package_check_packages below: what
#   only CI's checks need.
set -euo pipefail
ZENITRION_ROOT=${ZENITRION_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# The end-to-end test's desktop: an X server, a session bus with the
# accessibility bus, AT-SPI and Xlib for Debian's python3, X input events and
# screenshots; GNOME's dark theme through Qt's GTK platform theme; a headless
# Wayland compositor and Qt's Wayland platform. And GNOME's Adwaita widget
# styles, whose wider padding the window test under every installed style
# meets; Qt's translations, for a start on a Hebrew desktop.
zenitrion_test_packages=(
  xvfb xauth dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi python3-xlib
  xdotool imagemagick qt6-gtk-platformtheme weston qt6-wayland adwaita-qt6 qt6-translations-l10n
)

# CI's checks: formatting and static analysis (clang-tidy 19 on both
# releases, so that Debian 12 finds what Debian 13 finds); the benchmarks'
# library (CI compiles them); the fuzz build (clang, with libFuzzer and the
# sanitizers' runtime); qemu-aarch64 for the arm64 tests; debootstrap for a
# fresh Debian 13; a compiler cache; and the package checks
# (zenitrion_package_check_packages).
zenitrion_check_packages=(
  clang-format clang-tidy-19 libbenchmark-dev clang libclang-rt-dev
  qemu-user debootstrap ccache
)

# The package checks, Debian's own tools: lintian, blhc, hardening-check
# (devscripts), the AppStream and menu-entry validators, autopkgtest, and
# reprotest with what its variations need: faketime for the clock,
# disorderfs for the order of directory entries, a second locale (locales),
# and diffoscope to say where two builds differ.
zenitrion_package_check_packages=(
  lintian blhc devscripts appstream desktop-file-utils autopkgtest
  reprotest faketime disorderfs locales diffoscope-minimal
)

zenitrion_sudo() {
  if [[ $(id -u) -ne 0 ]]; then
    sudo "$@"
  else
    "$@"
  fi
}

zenitrion_apt_updated=
zenitrion_apt_update() {
  if [[ -z $zenitrion_apt_updated ]]; then
    zenitrion_sudo apt-get update
    zenitrion_apt_updated=1
  fi
}

# zenitrion_install PACKAGE...: installs those of the packages that are not
# installed yet, after apt-get update.
zenitrion_install() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  zenitrion_apt_update
  DEBIAN_FRONTEND=noninteractive zenitrion_sudo apt-get install -y --no-install-recommends \
    "${missing[@]}"
}

# zenitrion_install_build_deps [ARCH [PROFILES]]: debian/control's
# Build-Depends for a build for ARCH (the build machine's by default; arm64
# adds that architecture to dpkg's first), with the build profiles PROFILES
# (e.g. nocheck), when dpkg-checkbuilddeps finds them unmet.
zenitrion_install_build_deps() {
  local arch=${1:-} profiles=${2:-} check=() build_dep=()
  if [[ -n $arch && $arch != "$(dpkg --print-architecture)" ]]; then
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
      zenitrion_sudo dpkg --add-architecture "$arch"
      zenitrion_apt_updated=
    fi
    check+=(-a "$arch")
    build_dep+=(-a "$arch")
    # A cross build's compilers, which apt-get build-dep -a does not bring.
    zenitrion_install "crossbuild-essential-$arch"
  fi
  if [[ -n $profiles ]]; then
    check+=(-P "$profiles")
    build_dep+=(-P "$profiles")
  fi
  if command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps "${check[@]}" "$ZENITRION_ROOT/debian/control" 2>/dev/null; then
    return 0
  fi
  echo "Installing the build dependencies of debian/control${arch:+ for $arch}${profiles:+ ($profiles)}"
  zenitrion_apt_update
  (cd "$ZENITRION_ROOT" && DEBIAN_FRONTEND=noninteractive zenitrion_sudo \
    apt-get build-dep -y --no-install-recommends "${build_dep[@]}" ./)
}

# The packages the binary package depends on by name in debian/control
# (running the program needs them beyond the libraries it links), one a line.
zenitrion_run_packages() {
  awk '/^Package:/ { binary = 1 }
       binary && /^Depends:/ { field = 1; sub(/^Depends:/, "") }
       binary && field && /^[^ \t#]/ && !/^Depends:/ { field = 0 }
       field && !/^#/ { print }' "$ZENITRION_ROOT/debian/control" |
    tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v -e '^$' -e '^\$'
}

# What building and running the program needs.
zenitrion_install_program_deps() {
  zenitrion_install_build_deps "" nocheck
  local run_packages
  mapfile -t run_packages < <(zenitrion_run_packages)
  zenitrion_install "${run_packages[@]}"
}

# What building the program and running every test needs (./test.sh).
zenitrion_install_test_deps() {
  zenitrion_install_build_deps
  zenitrion_install "${zenitrion_test_packages[@]}"
}

# What checking the Debian package needs.
zenitrion_install_package_check_deps() {
  zenitrion_install_build_deps "" nocheck
  zenitrion_install "${zenitrion_package_check_packages[@]}"
}

# What CI needs: every test, and every check.
zenitrion_install_check_deps() {
  zenitrion_install_test_deps
  zenitrion_install "${zenitrion_check_packages[@]}" "${zenitrion_package_check_packages[@]}"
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
