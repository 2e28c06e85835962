#!/usr/bin/env bash
# Checks that the Debian package is reproducible, with Debian's reprotest:
#   scripts/check_reproducible.sh [ARCH]     (the build machine's by default, or arm64)
# builds the package once more, from the copy of the project's files that
# scripts/build_package.sh ARCH built it from, with the same command, and
# requires the same bytes of every .deb as that first build, which is
# reprotest's control build. The second build varies all that reprotest can
# vary on a CI machine: the environment, the build path, the kernel's name
# and version, address space randomisation, the number of CPUs, the clock (a
# year or more ahead), the order in which directories list their files, the
# host and domain name (where a user namespace can be made), HOME, the
# locale, PATH, the time zone and the umask; not the user (below). When the
# bytes differ, diffoscope says where, and
# reprotest --auto-build finds the variation (CONTRIBUTING.md).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
zenitrion_install_package_check_deps
build_arch=$(dpkg --print-architecture)
arch=${1:-$build_arch}
out=$root/build-package/$arch
if ! compgen -G "$out/*.deb" >/dev/null; then
  echo "check_reproducible: no package in $out; build it first:" \
    "scripts/build_package.sh $arch" >&2
  exit 2
fi
command=$(cat "$out/build-command")
# reprotest's layout of a build's artifacts: the packages beside the source
# tree they were built from (pattern ../*.deb).
work=$(mktemp -d "${TMPDIR:-/var/tmp}/zenitrion-reprotest.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/control/source-root"
cp -a "$out"/*.deb "$work/control/"

# The locale the second build runs in (reprotest's default), made once, so
# that programs of the build really speak it.
if ! locale -a 2>/dev/null | grep -qx 'et_EE.utf8'; then
  zenitrion_sudo localedef -i et_EE -f UTF-8 et_EE.UTF-8
fi
# Every variation but user_group: reprotest runs that build as another user
# through "sudo -h localhost", which Debian 12's sudo refuses, and with the
# file order varied that user needs the FUSE device, which CI machines keep
# to root.
variations=+all,-user_group
# The host and domain names vary in a namespace of their own, which
# reprotest makes with a user namespace (unshare --user --uts); Linux refuses
# one inside a chroot, as CI's Debian 13 system on a Debian 12 machine is.
if ! unshare --user --map-root-user --uts true 2>/dev/null; then
  echo "check_reproducible: no user namespace can be made here; the host and domain names stay"
  variations+=,-domain_host
fi

started=$(date +%s)
echo "check_reproducible: reprotest --vary=$variations, $command, against $out"
reprotest --vary="$variations" --control-build "$work/control" \
  --source-root "$out/sources" --store-dir "$work/store" \
  "$command" '../*.deb' -- null
echo "check_reproducible: passed in $(($(date +%s) - started)) s"
