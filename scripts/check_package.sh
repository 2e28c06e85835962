#!/usr/bin/env bash
# Builds the Debian package in a configured build folder with CPack and checks
# it the way Debian and software centres do:
#   scripts/check_package.sh BUILD_DIR
# - lintian on the .deb: fails on any error or warning (info tags are shown);
# - appstreamcli validate --no-net on the AppStream file in the package, and
#   validate-tree on the package's files (the menu entry it names is there);
# - desktop-file-validate on the menu entry in the package.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
zenitrion_install_missing

# cpack builds every target before it installs; build them in parallel first.
cmake --build "$build" --parallel "$(nproc)"
cpack_log=$(cd "$build" && cpack -G DEB)
echo "$cpack_log"
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$cpack_log")
if [[ ! -f $deb ]]; then
  echo "check_package: cpack named no .deb file" >&2
  exit 1
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
desktop=("$tree"/usr/share/applications/*.desktop)

echo "== lintian $(basename "$deb") (fails on errors and warnings)"
lintian --display-info --fail-on error,warning "$deb"
echo "== appstreamcli validate --no-net ${metainfo[0]#"$tree"}"
appstreamcli validate --no-net "${metainfo[@]}"
echo "== appstreamcli validate-tree --no-net (the package's files)"
appstreamcli validate-tree --no-net "$tree"
echo "== desktop-file-validate ${desktop[0]#"$tree"}"
desktop-file-validate "${desktop[@]}"
echo "Package checks passed: $deb"
