#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The code's own checks: every C++ file laid out by .clang-format, and every
# source the build compiles free of the findings .clang-tidy names (the
# naming scheme among them). Any difference or finding fails.
#
#   tools/lint.sh            both checks (builds ./build first for clang-tidy's compile commands)
#   tools/lint.sh --format   the layout only
#   tools/lint.sh --fix      lays out every file (clang-format -i); clang-tidy's findings stay for a person
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}
bash tools/setup.sh lint
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t sources < <(git ls-files '*.cpp' '*.h')

if [ "$mode" = --fix ]; then
  "$format" -i "${sources[@]}"
  exit 0
fi
echo "clang-format: ${#sources[@]} files"
"$format" --dry-run -Werror "${sources[@]}"
[ "$mode" = --format ] && exit 0

# clang-tidy reads the compile commands of the normal build; the browser
# edition's glue is built by emscripten and is checked by its own build.
bash tools/build.sh >/dev/null
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
folders='app|bench|common|export|functionlist|functionsets|fuzz|help|main|picture|platform|plot|settings|startup|tests'
root=$(pwd)
echo "clang-tidy: the sources in build/compile_commands.json"
status=0
"$tidy" -p build -j "$(nproc)" -quiet -header-filter="^$root/($folders)/" "^$root/($folders)/" \
  > build/clang-tidy.log 2>&1 || status=$?
# Every finding is a failure, in our own files (the system's headers are
# never reported: -header-filter names our folders alone).
findings=$(grep -E "^$root/($folders)/[^:]+:[0-9]+:[0-9]+: (warning|error):" build/clang-tidy.log | sort -u || true)
if [ -n "$findings" ] || [ "$status" != 0 ]; then
  printf '%s\n' "$findings" | head -n 100
  echo "clang-tidy found the findings above, or could not run (exit $status; all in build/clang-tidy.log)"
  exit 1
fi
echo "clang-tidy: no finding"
