#!/usr/bin/env bash
# The README's test command with warnings as errors (./test.sh ci), and the
# Debian package built, checked and built again under reprotest's variations
# (scripts/build_package.sh, check_package.sh, check_reproducible.sh), on a
# fresh Debian 13 ("trixie"): Qt 6.8, GCC 14, CMake 3.31, dpkg 1.22.
#   scripts/debian13.sh           prepares the system if need be, runs them, removes it
#   scripts/debian13.sh arm64     and then the arm64 check (scripts/check_arm64.sh),
#                                 about half an hour more
#   scripts/debian13.sh prepare   only prepares the system: CI does that in the
#                                 background while it builds, as it mostly waits
#                                 for the network and the disk
#   scripts/debian13.sh remove    removes a system left behind
# On a Debian 13 machine that is what .ci/run does on the machine itself, so
# there is nothing more to do. Elsewhere (Debian 12) it makes a minimal
# Debian 13 system in /var/tmp/zenitrion-debian13 with debootstrap, from the
# Debian mirror the machine's own apt sources name, clones the project's
# committed state into it, installs what its checks need and runs them
# there. The system and every mount in it are removed at the end, also when
# a step fails. Needs root, debootstrap and git.
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
release=trixie
system=/var/tmp/zenitrion-debian13
action=run
then_arm64=
case ${1:-} in
  prepare | remove) action=$1 ;;
  arm64) then_arm64='&& scripts/check_arm64.sh' ;;
  '') ;;
  *)
    echo "usage: $0 [arm64|prepare|remove]" >&2
    exit 2
    ;;
esac

. /etc/os-release
if [[ ${VERSION_CODENAME:-} == "$release" ]]; then
  echo "debian13: this machine runs Debian 13; .ci/run's own steps were the Debian 13 run."
  exit 0
fi

# The first Debian archive (not the security archive) in the apt sources,
# in either format: one-line sources.list or deb822 .sources files.
debian_mirror() {
  local mirror
  mirror=$(grep -hs '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources |
    tr ' \t' '\n\n' | grep -E '^https?://' | grep -v -- '-security' | head -n1 || true)
  if [[ -z $mirror ]]; then
    mirror=$(grep -hs '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list \
      /etc/apt/sources.list.d/*.list | sed -E 's/\[[^]]*\]//' | awk '{print $2}' |
      grep -E '^https?://' | grep -v -- '-security' | head -n1 || true)
  fi
  echo "${mirror:-http://deb.debian.org/debian}"
}

# Stops what still runs inside the system, unmounts every mount below it,
# deepest first, and removes it without ever crossing into a mount.
remove_system() {
  local pid mount
  [[ -e $system ]] || return 0
  for pid in /proc/[0-9]*; do
    if [[ $(readlink "$pid/root" 2>/dev/null) == "$system" ]]; then
      kill -KILL "${pid#/proc/}" 2>/dev/null || true
    fi
  done
  while read -r mount; do
    umount --lazy "$mount" 2>/dev/null || true
  done < <(findmnt --list --noheadings --output TARGET | grep -F "$system/" | sort --reverse)
  if findmnt --list --noheadings --output TARGET | grep -qF "$system/"; then
    echo "debian13: mounts left below $system; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$system" "$system.prepared"
}

# Runs a command in the system as root, with a clean environment.
in_system() {
  chroot "$system" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}

# Makes the system, once: debootstrap, the mounts the checks need, the
# project's committed state, and what ./test.sh ci and the package's checks
# install.
prepare_system() {
  if [[ -e $system.prepared ]]; then
    return 0
  fi
  remove_system
  mkdir -p "$system"
  local mirror
  mirror=$(debian_mirror)
  echo "debian13: debootstrap --variant=minbase $release from $mirror into $system"
  if ! debootstrap --variant=minbase "$release" "$system" "$mirror" \
    >"$system/debootstrap.log" 2>&1; then
    tail -n 30 "$system/debootstrap.log" >&2
    return 1
  fi
  mount -t proc proc "$system/proc"
  mount -t sysfs sysfs "$system/sys"
  mount --rbind /dev "$system/dev"
  mount --make-rslave "$system/dev"
  cp /etc/resolv.conf "$system/etc/resolv.conf"
  git clone --quiet "$project" "$system/root/zenitrion"
  echo "debian13: installing what the checks need"
  in_system 'cd /root/zenitrion && source scripts/deps.sh && zenitrion_install_test_deps &&
             zenitrion_install libbenchmark-dev && zenitrion_install_package_check_deps'
  touch "$system.prepared"
  echo "debian13: prepared"
}

case $action in
  remove)
    remove_system
    exit
    ;;
  prepare)
    prepare_system
    exit
    ;;
esac

trap remove_system EXIT
prepare_system
echo "debian13: ./test.sh ci and the package's checks in Debian 13"
in_system "cd /root/zenitrion && ./test.sh ci && scripts/build_package.sh amd64 nocheck &&
           scripts/check_package.sh && scripts/check_reproducible.sh $then_arm64"
echo "debian13: passed"
