#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The threaded build: builds the program and the tests of the picture export
# with ThreadSanitizer into ./build-tsan, then runs the tests that export a
# folder of sets on several threads, in the core (1, 2, 5 and 64 threads and
# one per processor) and through the program itself (`grafolin --export-dir`,
# one thread per processor). Any data race or lock-order inversion fails.
# Installs what it needs first (clang and its sanitizer runtimes).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh checked
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGRAFOLIN_TSAN=ON -DGRAFOLIN_BUILD_BENCH=OFF \
  -DGRAFOLIN_WARNINGS_AS_ERRORS="${GRAFOLIN_WARNINGS_AS_ERRORS:-OFF}" "${launcher[@]}" >/dev/null
cmake --build build-tsan -j "$(nproc)" --target grafolin core_tests cli_tests
symbolizer=$(command -v llvm-symbolizer || ls /usr/bin/llvm-symbolizer-* 2>/dev/null | head -n1 || true)
export TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1${symbolizer:+:external_symbolizer_path=$symbolizer}"
cd build-tsan
ctest --output-on-failure -j "$(nproc)" -R '^(ExportCommands|CommandLine|NamesAndFiles)\.|^KilledAndStarted\.Exports'
