#!/usr/bin/env bash
# Checks that the release package is reproducible and hardened:
#   scripts/check_reproducible.sh [PRESET]
# - builds the Debian package of the committed state (HEAD) twice with the
#   release preset (or PRESET: release-arm64 for the arm64 package, cross-built
#   on an x86-64 machine), from two clones at different paths, a minute or more
#   apart, the first under TZ=UTC LANG=C.UTF-8 umask 022, the second under
#   TZ=Pacific/Auckland LANG=de_DE.UTF-8 umask 002, and neither given a
#   SOURCE_DATE_EPOCH (the package build takes the commit's time itself);
# - compares the two .deb files byte for byte; when they differ, names the
#   first file in the package that differs, in its contents or in its entry
#   (mode, owner, size, time) in the archive;
# - checks that every compile line of the build has the stack clash
#   protection and the architecture's control-flow protection (x86-64's
#   -fcf-protection, arm64's -mbranch-protection), and runs hardening-check on
#   the packaged program: every check must pass (stack clash protection can
#   only be "unknown" when no function needs a stack probe, or, on arm64, where
#   Debian 12's hardening-check cannot read arm64 code).
# Needs git, hardening-check (devscripts) and binutils' ar; the clones are
# removed at the end.
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-release}
build=build-$preset
source "$project/scripts/deps.sh"
zenitrion_install_missing
if [[ $preset == *arm64* ]]; then
  zenitrion_install_arm64
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/zenitrion-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)

# build_package NAME CLONE_DIR TZ LANG UMASK: clones HEAD into CLONE_DIR and
# builds the package there with $preset, both under the given TZ, LANG and
# umask; the .deb is copied to $work/NAME.deb.
build_package() {
  local name=$1 clone=$2 tz=$3 lang=$4 mask=$5
  mkdir -p "$(dirname "$clone")"
  echo "check_reproducible: build $name in $clone (TZ=$tz LANG=$lang umask $mask)"
  if ! env -u SOURCE_DATE_EPOCH -u LC_ALL -u LANGUAGE TZ="$tz" LANG="$lang" \
    bash -c 'umask "$1" && git clone --quiet --no-hardlinks "$2" "$3" && cd "$3" &&
             cmake --preset "$5" && cmake --build "$6" --parallel "$4" &&
             cd "$6" && cpack -G DEB' \
    build "$mask" "$project" "$clone" "$jobs" "$preset" "$build" >"$work/$name.log" 2>&1; then
    tail -n 40 "$work/$name.log" >&2
    echo "check_reproducible: build $name failed" >&2
    exit 1
  fi
  cp "$clone/$build"/*.deb "$work/$name.deb"
}

# first_difference: says where the two packages first differ: in which
# member of the .deb, which file of that member's archive, or in the members'
# headers.
first_difference() {
  local side member file list_one list_two
  for side in one two; do
    mkdir -p "$work/x-$side"
    (cd "$work/x-$side" && ar x "$work/$side.deb")
  done
  if [[ $(ar t "$work/one.deb") != $(ar t "$work/two.deb") ]]; then
    echo "the .deb files hold different members:"
    diff <(ar t "$work/one.deb") <(ar t "$work/two.deb") || true
    return
  fi
  # The data first: a file that differs there changes the control
  # archive's md5sums too.
  for member in $(ar t "$work/one.deb" | sort -r); do
    if cmp -s "$work/x-one/$member" "$work/x-two/$member"; then
      continue
    fi
    if [[ $member != *.tar* ]]; then
      echo "member $member differs"
      return
    fi
    list_one=$(tar --numeric-owner --full-time -tvf "$work/x-one/$member")
    list_two=$(tar --numeric-owner --full-time -tvf "$work/x-two/$member")
    if [[ $list_one != "$list_two" ]]; then
      echo "$member: the first entry that differs (order, mode, owner, size or time):"
      awk 'NR == FNR { one[FNR] = $0; next }
           one[FNR] != $0 { print "  first build:  " one[FNR]; print "  second build: " $0; exit }' \
        <(echo "$list_one") <(echo "$list_two")
      return
    fi
    for side in one two; do
      mkdir -p "$work/t-$side"
      tar -xf "$work/x-$side/$member" -C "$work/t-$side"
    done
    while read -r file; do
      if [[ -f $work/t-one/$file ]] && ! cmp -s "$work/t-one/$file" "$work/t-two/$file"; then
        echo "$member: $file differs, from $(cmp "$work/t-one/$file" "$work/t-two/$file" |
          sed 's/.* differ: //' || true)"
        return
      fi
    done < <(tar -tf "$work/x-one/$member")
    echo "$member differs in its compression header, not in a file or an entry"
    return
  done
  echo "the members' headers in the .deb differ (mode, owner or time):"
  diff <(ar tv "$work/one.deb") <(ar tv "$work/two.deb") || true
}

started=$(date +%s)
build_package one "$work/one/zenitrion" UTC C.UTF-8 022
# At least a minute after the first build began, in a deeper folder.
sleep $((started + 61 - $(date +%s) > 0 ? started + 61 - $(date +%s) : 0))
build_package two "$work/second/clone/zenitrion-b" Pacific/Auckland de_DE.UTF-8 002

if cmp -s "$work/one.deb" "$work/two.deb"; then
  echo "check_reproducible: both builds gave the same bytes" \
    "($(sha256sum <"$work/one.deb" | cut -c1-16)…, $(stat -c %s "$work/one.deb") bytes)"
else
  echo "check_reproducible: the two packages differ" >&2
  first_difference >&2
  exit 1
fi

# Every compile line has the protections that hardening-check cannot always
# see in the binary.
architecture=$(dpkg-deb --field "$work/one.deb" Architecture)
case $architecture in
  amd64) control_flow=-fcf-protection ;;
  arm64) control_flow=-mbranch-protection ;;
  *) control_flow= ;;
esac
commands="$work/one/zenitrion/$build/compile_commands.json"
for flag in -fstack-clash-protection $control_flow; do
  missing=$(grep '"command"' "$commands" | grep -v -c -- "$flag" || true)
  if ((missing > 0)); then
    echo "check_reproducible: $missing compile lines without $flag" >&2
    exit 1
  fi
done

# Each architecture has its own control-flow protection: x86-64's IBT and
# SHSTK ("Control flow integrity"), arm64's BTI and PAC ("Branch
# Protection"). hardening-check asks every program for x86-64's, and Debian
# 13's for arm64's too; each program is spared the other architecture's. The
# arm64 program's branch protection is then checked by Debian 13's
# hardening-check; Debian 12's has no check for it, and the compile lines
# above show it.
checks=()
usage=$(hardening-check --help 2>&1 || true)
if [[ $architecture == amd64 && $usage == *--nobranchprotection* ]]; then
  checks+=(--nobranchprotection)
fi
if [[ $architecture == arm64 ]]; then
  checks+=(--nocfprotection)
fi
mkdir -p "$work/tree"
dpkg-deb -x "$work/one.deb" "$work/tree"
echo "== hardening-check ${checks[*]:+${checks[*]} }/usr/bin/zenitrion ($architecture)"
hardening-check "${checks[@]}" "$work/tree/usr/bin/zenitrion"
echo "check_reproducible: passed in $(($(date +%s) - started)) s"
