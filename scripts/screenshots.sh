#!/usr/bin/env bash
# Saves a PNG of each wizard page (and of the help window, the splash and the
# About box) into the folder given, by running mirvex under a virtual X server:
# a look at the windows without a desktop.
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

# The program saves its pages itself once its start-up (with the splash) is over.
MIRVEX_SCREENSHOT_DIR="$folder" QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    "$here/build-release/bin/mirvex"

for page in page1 page2 page3; do
    if [ ! -s "$folder/$page.png" ]; then
        echo "screenshots: $page.png was not written" >&2
        exit 1
    fi
done
echo "Saved the wizard's pictures in $folder:"
ls -1 "$folder"
