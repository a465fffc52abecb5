#!/usr/bin/env bash
# Draws the application's progress animation "loadinghm" into resources/ (needs
# ImageMagick): a ring of pencil-grey dots going round. The selection tool's
# toolbar images are part of the skin's art (tools/skinart).
set -euo pipefail
out=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/resources}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

frames=12
for ((f = 0; f < frames; f++)); do
    args=()
    for ((d = 0; d < frames; d++)); do
        # The lead dot is darkest; the ones behind it fade towards the paper.
        age=$(( (f - d + frames) % frames ))
        grey=$(( 60 + age * 16 ))
        x=$(awk -v d="$d" -v n="$frames" 'BEGIN { printf "%.1f", 48 + 30 * sin(2 * 3.14159265 * d / n) }')
        y=$(awk -v d="$d" -v n="$frames" 'BEGIN { printf "%.1f", 48 - 30 * cos(2 * 3.14159265 * d / n) }')
        args+=(-fill "rgb($grey,$grey,$grey)" -draw "circle $x,$y $x,$(awk -v y="$y" 'BEGIN { printf "%.1f", y + 5 }')")
    done
    convert -size 96x96 xc:none "${args[@]}" "$tmp/frame-$(printf %02d "$f").png"
done
convert -delay 8 -loop 0 -dispose background "$tmp"/frame-*.png "$out/loadinghm.gif"
