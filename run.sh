#!/usr/bin/env bash
# Installs what is missing, builds in Release when needed, then runs mirvex-cli
# with the arguments given. With no arguments it opens the wizard when there is
# a display, and otherwise shows how to generate without a window.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$here/build-release" --parallel "$(nproc)" > /dev/null

if [ $# -eq 0 ]; then
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        cmake --build "$here/build-release" --target mirvex --parallel "$(nproc)" > /dev/null
        exec "$here/build-release/bin/mirvex"
    fi
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the wizard cannot open."
    echo "Generate a dungeon without a window instead, for example:"
    echo "  ./run.sh -o dungeon.rtf --dungeon \"The Sunken Crypt\" --levels 3"
    echo
    exec "$here/build-release/bin/mirvex-cli" --help
fi
exec "$here/build-release/bin/mirvex-cli" "$@"
