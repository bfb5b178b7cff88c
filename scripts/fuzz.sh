#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ (the whole
# core instrumented, with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs each target for SECONDS seconds, one after the other. Inputs that find
# new paths are kept in build-fuzz/corpus/TARGET and used again by the next run;
# the seeds in fuzz/corpus/TARGET start it off. A crash, a broken property, a
# leak or an input that runs longer than 60 s stops the run: the input is saved
# as build-fuzz/findings/TARGET-crash-... (or -timeout-..., -leak-...) and the
# script exits non-zero. Run it again with that file as the only argument after
# the target to reproduce it:  build-fuzz/bin/TARGET FILE
#
#   scripts/fuzz.sh SECONDS
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
    echo "usage: scripts/fuzz.sh SECONDS   (seconds per target)" >&2
    exit 2
fi
seconds="$1"
targets=(fuzz_profile fuzz_profile_limits fuzz_number_text fuzz_templates fuzz_rtf_text)
build="$here/build-fuzz"

"$here/scripts/install-deps.sh" --test
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMIRVEX_FUZZ=ON -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF \
    -DMIRVEX_BUILD_GUI=OFF > /dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/findings"
# A leak found at exit is a finding too; stop at the first report of any kind.
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    dictionary="$here/fuzz/${target#fuzz_}.dict"
    # An input takes milliseconds; the per-input limit is wide so that a busy
    # machine stalling the process is not taken for a hang.
    options=(-max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=4096
             -print_final_stats=1 -artifact_prefix="$build/findings/$target-")
    [ -f "$dictionary" ] && options+=(-dict="$dictionary")
    echo "== $target: $seconds s"
    if ! "$build/bin/$target" "${options[@]}" "$corpus" "$here/fuzz/corpus/$target" \
        > "$build/$target.log" 2>&1; then
        tail -n 60 "$build/$target.log" >&2
        echo "fuzz: $target found a fault; the input is in $build/findings/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
done
echo "fuzz: every target ran $seconds s without a finding"
