#!/usr/bin/env bash
# Installs what is missing, configures and builds, then runs the program or the tests.
#   scripts/setup.sh run [PHOTO]      build and start the application (bundled sample when no photo is given)
#   scripts/setup.sh test             build and run every test
#   scripts/setup.sh build            only install and build
#   scripts/setup.sh bench            build and run the benchmarks
#   scripts/setup.sh package          build the Debian package strakel_<version>_amd64.deb in build/
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_BUILD_DIR:-$here/build}
mode=${1:-build}
[ $# -gt 0 ] && shift

# The one list of Debian packages the project needs, to build, test and run.
packages=(
    cmake g++ make pkg-config
    libopencv-dev
    qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-svg-dev qt6-webengine-dev
    qt6-l10n-tools qt6-translations-l10n
    libexiv2-dev libpugixml-dev libjpeg-dev libtiff-dev zlib1g-dev
    libgtest-dev libgmock-dev
    libzip-dev
    libgimp2.0-dev gimp
    clang libclang-rt-14-dev
    xdg-utils desktop-file-utils appstream
    qt6-wayland weston
    adwaita-icon-theme
    dpkg-dev file help2man lintian
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE="${STRAKEL_BUILD_TYPE:-RelWithDebInfo}" ${STRAKEL_CMAKE_ARGS:-}
    cmake --build "$build_dir" -j "$(nproc)"
}

install_missing
build

case "$mode" in
    build) ;;
    test)
        export QT_QPA_PLATFORM=offscreen
        ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
        ;;
    bench)
        "$build_dir/bin/strakel-bench" "$@"
        ;;
    package)
        (cd "$build_dir" && cpack -G DEB)
        ;;
    run)
        # The application, with the bundled sample open unless a photo is named.
        if [ $# -eq 0 ]; then
            set -- "$here/resources/samples/astronaut.png"
        fi
        exec "$build_dir/bin/strakel" "$@"
        ;;
    *)
        echo "usage: $0 run [PHOTO] | test | build | bench | package" >&2
        exit 2
        ;;
esac
