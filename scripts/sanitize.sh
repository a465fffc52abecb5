#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer included) into build-asan/ and runs it. Any report fails
# the run: the build stops at the first one (-fno-sanitize-recover=all).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_ASAN_BUILD_DIR:-$here/build-asan}
jobs=${STRAKEL_ASAN_JOBS:-$(nproc)}

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DSTRAKEL_SANITIZE=address,undefined \
    -DSTRAKEL_BUILD_BENCH=OFF
# Only the test executables (and strakel-render, which two of them run).
targets=$(sed -n 's/^strakel_add_test(\([A-Za-z0-9_]*\).*/\1/p' "$here/tests/CMakeLists.txt")
cmake --build "$build_dir" -j "$jobs" --target $targets

export QT_QPA_PLATFORM=offscreen
# LeakSanitizer stays on; what the libraries we do not build keep at exit is
# listed in lsan.supp. print_suppressions=0 keeps the log to real reports.
export ASAN_OPTIONS="detect_leaks=1 abort_on_error=0 strict_string_checks=1 detect_stack_use_after_return=1 ${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp print_suppressions=0 ${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" ${STRAKEL_ASAN_CTEST_ARGS:-}
