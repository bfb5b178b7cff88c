#!/usr/bin/env bash
# Runs the timing-sensitive tests (those labelled "timing": the wizard on a real
# X server, the window tests, the end-to-end tests that start processes) RUNS
# times while stress-ng keeps every core busy, and prints for each test how
# many runs passed. A test that fails here fails now and then on a loaded
# machine: a fault to mend. A tool for people, not part of ./test.sh.
#
# Uses the build in build/ (configured and built when missing; the targets the
# tests need are brought up to date). The ctest output of each run that had a
# failure is kept in build/stress/run-N.log.
#
#   scripts/stress-tests.sh [--with-readers] RUNS [CTEST-REGEX]
#
# CTEST-REGEX narrows the runs to the tests whose names match. The end-to-end
# tests that have LibreOffice convert a document take minutes each on a busy
# machine and only wait for the converter to end; they are left out unless
# --with-readers is given.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

readers=(--exclude-regex 'LibreOffice|^MapReader\.')
if [ "${1:-}" = --with-readers ]; then
    readers=()
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
    echo "usage: scripts/stress-tests.sh [--with-readers] RUNS [CTEST-REGEX]" >&2
    exit 2
fi
runs="$1"
only=(--label-regex '^timing$' "${readers[@]}")
[ $# -eq 2 ] && only+=(--tests-regex "$2")

if ! command -v stress-ng > /dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "stress-tests: stress-ng keeps the cores busy; install it with:" >&2
        echo "  sudo apt-get install -y stress-ng" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends stress-ng ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends stress-ng; }
fi

build="$here/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
    "$here/scripts/install-deps.sh" --test
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The programs the timing tests run, and the test programs themselves.
targets=(mirvex mirvex-cli mirvex-maps e2e_tests e2e_refdata_tests map_file_tests
         ui_wizard_tests ui_splash_help_tests ui_prompts_tests ui_program_tests
         ui_core_wizard_tests ui_generate_run_tests ui_layout_tests)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

tests=()
mapfile -t tests < <(ctest --test-dir "$build" "${only[@]}" --show-only=json-v1 |
    python3 -c 'import json, sys; print("\n".join(t["name"] for t in json.load(sys.stdin)["tests"]))')
[ ${#tests[@]} -gt 0 ] || { echo "stress-tests: no test labelled timing matches" >&2; exit 1; }

# Every core busy for as long as the runs last; ended at exit.
stress-ng --cpu "$(nproc)" --quiet &
stress=$!
trap 'kill "$stress" 2> /dev/null; wait "$stress" 2> /dev/null || true' EXIT
echo "stress-tests: ${#tests[@]} tests, $runs runs, stress-ng on $(nproc) cores"

results="$build/stress"
rm -rf "$results"
mkdir -p "$results"
printf '%s\n' "${tests[@]}" > "$results/tests.txt"
for ((run = 1; run <= runs; run++)); do
    junit="$results/run-$run.xml"
    if ctest --test-dir "$build" "${only[@]}" --parallel "$(nproc)" \
        --output-on-failure --output-junit "$junit" > "$results/run-$run.log" 2>&1; then
        rm "$results/run-$run.log"
        echo "run $run of $runs: every test passed ($(uptime | sed 's/.*load/load/'))"
    else
        echo "run $run of $runs: failures, see $results/run-$run.log"
    fi
done

# One line per test: the runs it passed, of all.
python3 - "$results" "$runs" <<'EOF'
import glob, sys
import xml.etree.ElementTree as ElementTree
folder, runs = sys.argv[1], int(sys.argv[2])
# A test missing from a run's report (ctest itself failed) did not pass it.
passed = {name: 0 for name in open(folder + "/tests.txt").read().split("\n") if name}
for report in glob.glob(folder + "/run-*.xml"):
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        ok = case.get("status") == "run" and case.find("failure") is None
        if case.get("name") in passed:
            passed[case.get("name")] += ok
width = max(map(len, passed))
for name in sorted(passed):
    print(f"{name:<{width}}  {passed[name]:>3} of {runs} passed")
whole = sum(count == runs for count in passed.values())
print(f"stress-tests: {whole} of {len(passed)} tests passed every run")
sys.exit(0 if whole == len(passed) else 1)
EOF
