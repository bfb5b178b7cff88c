#!/usr/bin/env bash
# Saves a PNG of each wizard page (and of the map preview, the help window, the
# splash and the About box) into the folder given, by running mirvex under a virtual X server:
# a look at the windows without a desktop, with the whole screen of each page
# (screen-pageN.png). The same pictures at a screen scale of 200 % on a laptop's
# 1366 x 768 screen go into FOLDER/scale-200.
#
#   scripts/screenshots.sh FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -ne 1 ]; then
    echo "usage: scripts/screenshots.sh FOLDER" >&2
    exit 2
fi
mkdir -p "$1"
folder="$(cd "$1" && pwd)"

"$here/scripts/install-deps.sh" --test
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$here/build-release" --target mirvex --parallel "$(nproc)" > /dev/null

# The program saves its pages itself once its start-up is over.
shoot() {  # folder, scale, screen
    MIRVEX_SCREENSHOT_DIR="$1" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2" \
        xvfb-run --auto-servernum --server-args="-screen 0 $3x24 -dpi 96" \
        "$here/build-release/bin/mirvex" --no-splash
    for page in page1 page2 page3 preview; do
        if [ ! -s "$1/$page.png" ]; then
            echo "screenshots: $1/$page.png was not written" >&2
            exit 1
        fi
    done
}
shoot "$folder" 1 1920x1440
shoot "$folder/scale-200" 2 1366x768
echo "Saved the wizard's pictures in $folder:"
ls -1R "$folder"
