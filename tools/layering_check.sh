#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks every include of another folder's header against the libraries'
# links: a file of library L may include a header of library M only when L
# links M, directly or through others. The build runs it before it links the
# program, so a wrong include stops the build with the file and the line.
#
#   layering_check.sh SOURCE_DIR LINKS_FILE
# LINKS_FILE has one line per library: "graf_main_ui:graf_common_ui graf_main ...".
# A file's library follows from its folder: platform/ is graf_platform, X/ui/
# is graf_X_ui and X/ is graf_X; the program's main() (app/ui/grafolin.cpp)
# may include anything.
set -euo pipefail
export LC_ALL=C
cd "$1"
links=$2
folders=(common plot picture main functionlist settings startup functionsets help export app platform)
files=$(find "${folders[@]}" -name '*.cpp' -o -name '*.h' | grep -v '^app/ui/grafolin\.cpp$' | sort)
# shellcheck disable=SC2086
grep -HnE '^#include "[a-z_]+/' $files | awk -v links="$links" '
  function library(path, parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "platform") return "graf_platform"
    if (n > 2 && parts[2] == "ui") return "graf_" parts[1] "_ui"
    return "graf_" parts[1]
  }
  BEGIN {
    while ((getline line < links) > 0) {
      split(line, halves, ":")
      known[halves[1]] = 1
      n = split(halves[2], deps, " ")
      for (i = 1; i <= n; i++) reach[halves[1], deps[i]] = 1
    }
    # Links are public: what a linked library links is reached too.
    do {
      grown = 0
      for (pair in reach) {
        split(pair, ab, SUBSEP)
        for (other in known)
          if (((ab[2], other) in reach) && !((ab[1], other) in reach)) { reach[ab[1], other] = 1; grown = 1 }
      }
    } while (grown)
  }
  {
    # file:line:#include "folder/header.h"
    split($0, f, ":")
    match($0, /#include "[^"]+"/)
    header = substr($0, RSTART + 10, RLENGTH - 11)
    from = library(f[1]); to = library(header)
    if (from == to) next
    if (!(from in known)) { print f[1] ":" f[2] ": " from " is no library of the build"; bad = 1; next }
    if (!((from, to) in reach)) {
      print f[1] ":" f[2] ": includes " header ", but " from " does not link " to
      bad = 1
    }
  }
  END { exit bad }
' || {
  echo "layering_check: add the link in CMakeLists.txt where the layering allows it, or move the code" >&2
  exit 1
}
