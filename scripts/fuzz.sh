#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and fuzzes each for a while,
# starting from the committed seeds in fuzz/corpus/. Not part of CI.
#   scripts/fuzz.sh [TARGET...]       image, promo_config, promo_adlist, drawing_settings (default: all)
#   STRAKEL_FUZZ_SECONDS=60           time per target
# New inputs go to build-fuzz/corpus/TARGET; a crashing input is saved as
# build-fuzz/artifacts/TARGET-crash-... and fails the run. To keep a find as a
# seed, copy it into fuzz/corpus/TARGET (the corpus test runs every seed).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_FUZZ_BUILD_DIR:-$here/build-fuzz}
seconds=${STRAKEL_FUZZ_SECONDS:-60}
jobs=${STRAKEL_FUZZ_JOBS:-$(nproc)}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(image promo_config promo_adlist drawing_settings)

CC=clang CXX=clang++ cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRAKEL_FUZZ=ON -DSTRAKEL_SANITIZE=address,undefined -DSTRAKEL_BUILD_TESTS=OFF -DSTRAKEL_BUILD_BENCH=OFF
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# The decoders' complaints about broken inputs are the expected case here.
export QT_LOGGING_RULES="qt.gui.imageio=false"
# Leaks are the sanitizer run's to find (scripts/sanitize.sh); here they
# would stop the fuzzer at the libraries' exit-time allocations.
export ASAN_OPTIONS="detect_leaks=0 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"
mkdir -p "$build_dir/artifacts"
for target in "${targets[@]}"; do
    mkdir -p "$build_dir/corpus/$target"
    echo "== fuzz_$target for ${seconds}s"
    "$build_dir/bin/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" \
        "$build_dir/corpus/$target" "$here/fuzz/corpus/$target"
done
