#!/usr/bin/env bash
# Installs what is missing, builds in Release when needed, then runs mirvex-cli
# with the arguments given (the usage when there are none).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$here/build-release" --parallel "$(nproc)" > /dev/null

if [ $# -eq 0 ]; then
    exec "$here/build-release/bin/mirvex-cli" --help
fi
exec "$here/build-release/bin/mirvex-cli" "$@"
