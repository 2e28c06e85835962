#!/usr/bin/env bash
# Checks the Debian package that scripts/build_package.sh built, the way
# Debian and software centres check one:
#   scripts/check_package.sh [ARCH]         (amd64 by default, or arm64)
# - lintian --pedantic on the .changes: fails on any error or warning;
# - blhc on the build log: every compile and link line has Debian's
#   hardening flags;
# - hardening-check on the packaged program: every check must pass (stack
#   clash protection may be "unknown" when no function needs a stack probe);
#   each architecture is asked only for its own control-flow protection
#   (x86-64's IBT and SHSTK, arm64's BTI and PAC);
# - appstreamcli validate --pedantic and validate-tree on the AppStream file
#   and the package's files, desktop-file-validate on the menu entry;
# - for the build machine's own architecture, autopkgtest: the package's
#   tests (debian/tests/control) run against the installed package on this
#   machine (the null virtualisation server), which it installs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/deps.sh"
zenitrion_install_package_check_deps
arch=${1:-$(dpkg --print-architecture)}
out=$root/build-package/$arch
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
deb=$out/zenitrion_${version}_$arch.deb
changes=$out/zenitrion_${version}_$arch.changes
log=$out/zenitrion_${version}_$arch.build
if [[ ! -f $deb || ! -f $changes ]]; then
  echo "check_package: no $deb; build it first: scripts/build_package.sh $arch" >&2
  exit 2
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "== lintian --pedantic $(basename "$changes") (fails on errors and warnings)"
lintian --pedantic --display-info --fail-on error,warning "$changes"

echo "== blhc $(basename "$log")"
blhc "$log"

checks=()
usage=$(hardening-check --help 2>&1 || true)
if [[ $arch == amd64 && $usage == *--nobranchprotection* ]]; then
  checks+=(--nobranchprotection)
fi
if [[ $arch == arm64 ]]; then
  checks+=(--nocfprotection)
fi
echo "== hardening-check ${checks[*]:+${checks[*]} }/usr/bin/zenitrion ($arch)"
hardening-check "${checks[@]}" "$tree/usr/bin/zenitrion"

metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
desktop=("$tree"/usr/share/applications/*.desktop)
echo "== appstreamcli validate --pedantic ${metainfo[0]#"$tree"}"
appstreamcli validate --pedantic --no-net "${metainfo[@]}"
echo "== appstreamcli validate-tree (the package's files)"
appstreamcli validate-tree --pedantic --no-net "$tree"
echo "== desktop-file-validate ${desktop[0]#"$tree"}"
desktop-file-validate "${desktop[@]}"

if [[ $arch == "$(dpkg --print-architecture)" ]]; then
  echo "== autopkgtest $(basename "$deb") (installs it on this machine)"
  autopkgtest "$deb" "$out/zenitrion/" -- null
fi
echo "check_package: $(basename "$deb") passed"
