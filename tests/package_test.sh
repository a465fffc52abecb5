#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it holds and
# declares, unpacks it and draws a photo with the unpacked strakel-render.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2

for tool in cpack dpkg-deb dpkg-shlibdeps help2man; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/strakel_*_amd64.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no strakel_<version>_amd64.deb in $(ls "$work/out")"

contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for f in ./usr/bin/strakel ./usr/bin/strakel-render ./usr/lib/strakel/libstrakel_promo_web.so \
         ./usr/share/strakel/0-0-0.jpg ./usr/share/strakel/7-0-3.jpg "./usr/share/strakel/frame 8.png" \
         ./usr/share/strakel/samples/astronaut.png \
         ./usr/share/applications/app.strakel.strakel.desktop \
         ./usr/share/metainfo/app.strakel.strakel.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/app.strakel.strakel.svg \
         ./usr/share/icons/hicolor/16x16/apps/app.strakel.strakel.png \
         ./usr/share/icons/hicolor/48x48/apps/app.strakel.strakel.png \
         ./usr/share/icons/hicolor/256x256/apps/app.strakel.strakel.png \
         ./usr/share/icons/hicolor/512x512/apps/app.strakel.strakel.png \
         ./usr/share/man/man1/strakel.1.gz ./usr/share/man/man1/strakel-render.1.gz \
         ./usr/share/doc/strakel/copyright ./usr/share/doc/strakel/changelog.gz; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Layouts are compiled into the program; nothing of the build tree leaks in.
! grep -qE '\.ui$|/build/|CMake' <<<"$contents" || fail "the package holds build files"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libopencv-imgproc libqt6widgets6 libqt6webenginewidgets6 libexiv2 qt6-image-formats-plugins; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture is not amd64"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -q "qt6-wayland" <<<"$recommends" || fail "Recommends lacks qt6-wayland (the native Wayland window)"
! grep -q libgimp <<<"$depends" || fail "the application depends on the image editor's library"

# The image editor's filter, where it was built, comes as a package of its own.
gimp_deb=
if [ -x "$build_dir/bin/strakel-pencil" ]; then
    gimp_deb=$(ls "$work"/out/strakel-gimp_*_amd64.deb 2>/dev/null | head -n1)
    [ -n "$gimp_deb" ] || fail "no strakel-gimp_<version>_amd64.deb in $(ls "$work/out")"
    grep -q '/plug-ins/strakel-pencil/strakel-pencil$' <<<"$(dpkg-deb -c "$gimp_deb")" || fail "strakel-gimp lacks the filter"
    gimp_depends=$(dpkg-deb -f "$gimp_deb" Depends)
    grep -q "strakel (= $(dpkg-deb -f "$deb" Version))" <<<"$gimp_depends" || fail "strakel-gimp does not depend on strakel"
    grep -q libgimp2.0 <<<"$gimp_depends" || fail "strakel-gimp does not depend on libgimp2.0"
    [ "$(dpkg-deb -f "$gimp_deb" Recommends)" = gimp ] || fail "strakel-gimp does not recommend gimp"
    ! grep -q plug-ins <<<"$contents" || fail "the application package holds the filter"
fi

# The unpacked tree works where it lands: resources found beside bin/.
dpkg-deb -x "$deb" "$work/root"
# The installed tree as a software centre reads it: metadata, desktop entry and icons together.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --pedantic --no-net "$work/root" >"$work/appstream.log" 2>&1 ||
        { cat "$work/appstream.log"; fail "appstreamcli validate-tree fails on the installed files"; }
    ! grep -qE '(pedantic|info|warnings|errors): [0-9]+' "$work/appstream.log" ||
        { cat "$work/appstream.log"; fail "appstreamcli validate-tree has hints for the installed files"; }
fi
# The icons are the sizes they are filed under.
for size in 16 48 256 512; do
    file "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/app.strakel.strakel.png" |
        grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is not $size pixels square"
done
env -i PATH=/usr/bin:/bin HOME="$work" "$work/root/usr/bin/strakel-render" --seed 3 \
    -o "$work/drawing.png" "$source_dir/resources/samples/coffee.png" ||
    fail "the unpacked strakel-render did not draw"
[ -s "$work/drawing.png" ] || fail "no drawing written"
file "$work/drawing.png" | grep -q "PNG image data" || fail "the drawing is not a PNG"
env -i PATH=/usr/bin:/bin "$work/root/usr/bin/strakel-render" --version | grep -q "$(dpkg-deb -f "$deb" Version)" ||
    fail "strakel-render --version does not match the package version"

if command -v lintian >/dev/null; then
    # Errors fail the test; warnings are shown.
    lintian --no-tag-display-limit "$deb" ${gimp_deb:-} | tee "$work/lintian.log" || true
    ! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
fi
echo "ok: $(basename "$deb")"
