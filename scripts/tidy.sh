#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over every source file of
# ours that the build compiles (the build's compile_commands.json); any
# finding fails the run. Not part of CI: it takes several minutes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_BUILD_DIR:-$here/build}
# clang-tidy is a developer's tool, not one the build needs: installed here when missing.
if ! command -v clang-tidy >/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-tidy
fi
[ -f "$build_dir/compile_commands.json" ] || "$here/scripts/setup.sh" build
cd "$here"
files=$(git ls-files '*.cpp' | grep -v '^fuzz/' )
printf '%s\n' $files | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build_dir" --quiet
