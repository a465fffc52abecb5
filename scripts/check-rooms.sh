#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, or when
# anything below the window includes a widget header; the libraries' links
# (controller/CMakeLists.txt) say the same order to the linker, this says it
# to every header, which a static library's include path does not.
#
#   scripts/check-rooms.sh [TREE]     check TREE (default: this checkout)
#   scripts/check-rooms.sh --self-test
#                                     plant violations in a scratch tree and
#                                     show that each one is caught
set -euo pipefail

# What each folder may include of the project's own folders (quoted
# includes), lowest first. tests/, bench/, tools/, fuzz/ and app/ may include
# anything.
rooms=(
    "Source:Source platform"
    "platform:platform Source"
    "viewer:viewer platform"
    "skin:skin platform"
    "mask:mask viewer platform"
    "promotion:promotion platform"
    "controller/document:controller/document Source platform"
    "controller/session:controller/session controller/document Source platform"
    "controller/print:controller/print controller/document Source platform"
    "controller/batch:controller/batch controller/document layers Source platform"
    "controller/window:controller/window controller/session controller/print controller/batch controller/document layers Source platform viewer mask skin promotion"
    "layers:layers controller/document Source platform"
    "gimp:gimp layers controller/document Source platform"
)
# The folders no widget header may reach (nor, in the engine, any Qt header).
windowless=(Source controller/document controller/session controller/print controller/batch layers gimp)

# The project's own folders, to tell them from system headers.
layers=(Source platform viewer skin mask promotion controller layers gimp app)

qt_headers() {
    local dir
    for dir in "$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)" \
        /usr/include/x86_64-linux-gnu/qt6 /usr/include/aarch64-linux-gnu/qt6 /usr/include/qt6; do
        if [[ -n "$dir" && -d "$dir/QtWidgets" ]]; then
            echo "$dir"
            return
        fi
    done
}

# The layer a quoted include names: "controller/session/X.h" -> controller/session.
layer_of() {
    local path=$1 top=${1%%/*}
    if [[ $top == controller ]]; then
        local rest=${path#controller/}
        echo "controller/${rest%%/*}"
    else
        echo "$top"
    fi
}

check_tree() {
    local tree=$1 failures=0 entry room allowed file line target layer ok a name
    local qt
    qt=$(qt_headers)
    for entry in "${rooms[@]}"; do
        room=${entry%%:*}
        allowed=" ${entry#*:} "
        [[ -d "$tree/$room" ]] || continue
        while IFS= read -r file; do
            while IFS= read -r line; do
                target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
                [[ $target == */* ]] || continue
                layer=$(layer_of "$target")
                ok=0
                for a in "${layers[@]}"; do [[ ${layer%%/*} == "$a" ]] && ok=1; done
                ((ok)) || continue # not one of ours
                if [[ $allowed != *" $layer "* ]]; then
                    echo "${file#"$tree"/}: includes $target (a $room file may include only:${allowed% })"
                    failures=$((failures + 1))
                fi
            done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
        done < <(find "$tree/$room" -name '*.h' -o -name '*.cpp' | sort)
    done
    for room in "${windowless[@]}"; do
        [[ -d "$tree/$room" ]] || continue
        while IFS= read -r file; do
            while IFS= read -r line; do
                target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>.*/\1/' <<<"$line")
                name=${target##*/}
                if [[ $target == QtWidgets/* || $target == QtPrintSupport/* ]] \
                    || [[ -n "$qt" && ( -e "$qt/QtWidgets/$name" || -e "$qt/QtPrintSupport/$name" ) && $name == Q* ]]; then
                    echo "${file#"$tree"/}: includes the widget header <$target>; only controller/window and above use widgets"
                    failures=$((failures + 1))
                elif [[ $room == Source && $target == Q* ]]; then
                    echo "${file#"$tree"/}: includes <$target>; the engine uses no Qt"
                    failures=$((failures + 1))
                fi
            done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" || true)
        done < <(find "$tree/$room" -name '*.h' -o -name '*.cpp' | sort)
    done
    if ((failures)); then
        echo "check-rooms: $failures include(s) against the layer order" >&2
        return 1
    fi
}

self_test() {
    local scratch status=0
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    mkdir -p "$scratch"/controller/{document,session,window} "$scratch"/Source "$scratch"/viewer
    printf '#include "controller/document/A.h"\n#include <QImage>\n' >"$scratch/controller/session/Fine.h"
    printf '#include "controller/session/Fine.h"\n#include <QWidget>\n' >"$scratch/controller/window/Fine.h"
    if ! check_tree "$scratch" >/dev/null 2>&1; then
        echo "self-test: a tree in order was refused" >&2
        status=1
    fi
    local -a planted=(
        'controller/document/Up.h:#include "controller/session/Fine.h"'
        'controller/session/Side.cpp:#include "controller/print/P.h"'
        'controller/document/Widget.h:#include <QLabel>'
        'controller/session/Widget.cpp:#include <QtWidgets/QDialog>'
        'viewer/Up.h:#include "controller/window/Fine.h"'
        'Source/Qt.h:#include <QString>'
    )
    local plant file
    for plant in "${planted[@]}"; do
        file=$scratch/${plant%%:*}
        printf '%s\n' "${plant#*:}" >"$file"
        if check_tree "$scratch" >/dev/null 2>&1; then
            echo "self-test: not caught: ${plant%%:*}: ${plant#*:}" >&2
            status=1
        fi
        rm "$file"
    done
    ((status)) || echo "check-rooms self-test: ${#planted[@]} planted violations caught, the tree in order passes"
    return $status
}

if [[ ${1:-} == --self-test ]]; then
    self_test
else
    tree=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
    check_tree "$tree"
    echo "check-rooms: every include follows the layer order"
fi
