#!/usr/bin/env bash
# Installs what is missing, builds (the web site too), and runs every test: the
# whole suite, the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the Debian package's checks, and a short pass of
# every fuzz target. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
# The web site and mirvex-cli for Node, which the web tests in build/ run.
scripts/build-web.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The same tests built with the sanitizers, stopping at the first report. The
# window tests and the outside readers are left to the run above: the first
# exercise Qt more than our code, the second LibreOffice, not our memory.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVEX_SANITIZE=ON \
    -DMIRVEX_BUILD_GUI=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp" \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" \
    --exclude-regex 'ReaderMatrix|MapReader|^web_'

# The Debian package, made from the Release build that ./run.sh uses, and
# checked as a person installing it would meet it.
package="$(scripts/package.sh)"
tests/package/check-package.sh "$package"

# Ten seconds of every fuzz target: a smoke pass, not a search.
scripts/fuzz.sh 10
