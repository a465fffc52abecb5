#!/usr/bin/env bash
# Screenshots of the main window with the sample photo drawn, on screens scaled
# to 100 %, 150 % and 200 %, each under its own Xvfb (needs xvfb, xdotool and
# ImageMagick's import). The logical screen is 1280 × 800 at every scale, so
# the pictures are 1280, 1920 and 2560 pixels wide.
#   scripts/window-screenshots.sh [OUT_DIR] [PHOTO]
# OUT_DIR defaults to build/screenshots; the files are app-window-SCALEx.png
# (the photo drawn) and app-window-guide-SCALEx.png (before the first photo)
# for SCALE 1, 1.5 and 2 (or the scales in STRAKEL_SCREENSHOT_SCALES), in
# English, or in the language STRAKEL_SCREENSHOT_LANG names (de_DE.UTF-8 …).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_BUILD_DIR:-$here/build}
out=${1:-$build_dir/screenshots}
photo=${2:-$here/resources/samples/astronaut.png}
program=$build_dir/bin/strakel
[ -x "$program" ] || { echo "no $program: run scripts/setup.sh build first" >&2; exit 1; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
app_pid=
wm_pid=
# The window as people see it, framed and placed by a window manager
# (openbox where installed; STRAKEL_SCREENSHOT_WM=none for the bare window).
wm=${STRAKEL_SCREENSHOT_WM:-$(command -v openbox || echo none)}
stop() {
    # Only the processes this script started.
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    app_pid=
    wm_pid=
    xvfb_pid=
}
trap 'stop; rm -rf "$work"' EXIT

wait_for() { # wait_for SECONDS COMMAND...: polls until the command succeeds
    local limit=$(( $1 * 10 )); shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# shoot SCALE NAME MARK [PHOTO]: the window on a fresh screen and in a fresh
# home (the first start fits the window to the screen), once MARK is logged.
shoot() {
    local scale=$1 name=$2 mark=$3
    shift 3
    local width height home display window
    width=$(awk -v s="$scale" 'BEGIN { printf "%d", 1280 * s }')
    height=$(awk -v s="$scale" 'BEGIN { printf "%d", 800 * s }')
    home=$work/home-$name-$scale
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"

    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$home/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 10 test -s "$home/display" || { cat "$work/xvfb.log" >&2; exit 1; }
    display=:$(head -n1 "$home/display")
    if [ "$wm" != none ]; then
        env -i PATH="$PATH" HOME="$home" DISPLAY="$display" "$wm" >"$work/wm.log" 2>&1 &
        wm_pid=$!
        sleep 1
    fi

    env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" \
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" STRAKEL_TIMING=1 ${STRAKEL_SCREENSHOT_LANG:+LANG=$STRAKEL_SCREENSHOT_LANG} \
        "$program" "$@" 2>"$work/app.log" &
    app_pid=$!
    wait_for 90 grep -q "$mark" "$work/app.log" || { cat "$work/app.log" >&2; exit 1; }
    sleep 1 # the last repaint after the drawing or the guide lands
    if [ "$wm" != none ]; then
        DISPLAY=$display import -window root "$out/$name-${scale}x.png" # the frame too
    else
        window=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid "$app_pid" | tail -n1)
        DISPLAY=$display import -window "$window" "$out/$name-${scale}x.png"
    fi
    echo "$out/$name-${scale}x.png (${width} × ${height} screen)"
    stop
}

for scale in ${STRAKEL_SCREENSHOT_SCALES:-1 1.5 2}; do
    shoot "$scale" app-window "first drawing shown" "$photo"
    shoot "$scale" app-window-guide "window shown"
done
