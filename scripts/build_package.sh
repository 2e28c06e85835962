#!/usr/bin/env bash
# Builds the Debian package as a distribution does, from a copy of the
# project's files (those git tracks, and new ones it does not ignore):
#   scripts/build_package.sh [ARCH] [PROFILE,...]
# ARCH is amd64 (the build machine's, the default) or arm64 (cross-built with
# --host-arch arm64 and the cross profile); PROFILE the build profiles,
# e.g. nocheck to build no tests. Everything lands in build-package/ARCH/: the
# copy (sources/), built in a copy of its own (zenitrion/, whose build tree
# stays, so that its tests can be run again), what dpkg-buildpackage writes
# (the .deb, the .changes, the build log zenitrion_*.build) and the command
# (build-command), which scripts/check_reproducible.sh runs again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
build_arch=$(dpkg --print-architecture)
arch=${1:-$build_arch}
profiles=${2:-}
zenitrion_install_build_deps "$arch" "$profiles"
zenitrion_install git  # lists the project's files

out=$root/build-package/$arch
rm -rf "$out"
mkdir -p "$out/sources"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [[ -e $root/$file || -L $root/$file ]]; then printf '%s\0' "$file"; fi
  done |
  tar -C "$root" --null --files-from=- -cf - | tar -C "$out/sources" -xf -
# The build runs in a copy; sources/ stays as it was, for the second build of
# scripts/check_reproducible.sh.
cp -a "$out/sources" "$out/zenitrion"

options=(-b -us -uc)
if [[ $arch != "$build_arch" ]]; then
  options+=(--host-arch "$arch")
  profiles=cross${profiles:+,$profiles}
fi
if [[ -n $profiles ]]; then
  options+=(-P"$profiles")
fi
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
log=$out/zenitrion_${version}_$arch.build
echo "dpkg-buildpackage ${options[*]}" >"$out/build-command"
echo "build_package: dpkg-buildpackage ${options[*]} in $out/zenitrion (log: $log)"
started=$(date +%s)
if ! (cd "$out/zenitrion" && dpkg-buildpackage "${options[@]}") >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "build_package: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi
echo "build_package: $(cd "$out" && ls ./*.deb) in $(($(date +%s) - started)) s"
