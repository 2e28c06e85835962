#!/usr/bin/env bash
# Fails when clang-tidy, with the checks of .clang-tidy, finds anything in the
# project's own sources. Needs a configured and built folder (its
# compile_commands.json and the headers uic and moc generate):
#   scripts/check_tidy.sh [build folder]      (default: build-ci, which
#                                             ./test.sh ci makes)
# Runs one clang-tidy per core; about ten minutes on two cores.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
build=$(cd "${1:-build-ci}" && pwd)
# clang-tidy 19 on Debian 12 and 13 alike (Debian 13's default clang-tidy;
# Debian 12's is 14, which misses findings 19 reports); CLANG_TIDY picks another.
tidy=${CLANG_TIDY:-clang-tidy-19}

if [[ ! -f $build/compile_commands.json ]]; then
  echo "check_tidy: no $build/compile_commands.json; configure and build first" >&2
  exit 2
fi

# The translation units of our own folders, as the build compiles them; the
# files uic, moc and rcc generate are left out.
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" "$build" <<'PY'
import json, os, sys
database, root, build = sys.argv[1:4]
seen = set()
for entry in json.load(open(database)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root + os.sep) and not path.startswith(build + os.sep) \
            and "_autogen" not in path and path not in seen:
        seen.add(path)
        print(path)
PY
)
if ((${#sources[@]} == 0)); then
  echo "check_tidy: no sources of $root in $build/compile_commands.json" >&2
  exit 2
fi

# Diagnostics in our own headers too, not in Qt's or in generated ones.
folders='(app|assets|bench|charts|ephemeris|geometry|observation|tests|tools)'
header_filter="^$(printf '%s' "$root" | sed 's/[.[\*^$()+?{|]/\\&/g')/$folders/"

echo "$("$tidy" --version | grep -i 'version' | head -n 1): ${#sources[@]} files"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# .clang-tidy makes every finding an error, so clang-tidy fails on it; the log
# is read as well, because a configuration it cannot read only gives a message.
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "$(nproc)" "$tidy" -p "$build" --quiet --header-filter="$header_filter" \
    >"$log" 2>&1 || status=$?
grep -v -E '^[0-9]+ (warnings?|errors?) generated\.$' "$log" || true
if ((status != 0)) || grep -q -E '(warning|error): |^Error ' "$log"; then
  echo "clang-tidy: findings above (exit status $status)" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean"
