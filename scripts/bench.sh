#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/) and runs them all: whole
# documents against the floor, the start-up reads, the wizard's start,
# mirvex-cli's peak memory, the worst cases and the smaller parts. Arguments go to the benchmark program,
# for example --benchmark_filter=Document to run only the documents.
#
#   scripts/bench.sh [BENCHMARK OPTIONS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

"$here/scripts/install-deps.sh" --test
cmake -S "$here" -B "$here/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DMIRVEX_BUILD_TESTS=OFF > /dev/null
cmake --build "$here/build-bench" --target mirvex_bench --parallel "$(nproc)" > /dev/null
exec "$here/build-bench/bin/mirvex_bench" --benchmark_counters_tabular=true "$@"
