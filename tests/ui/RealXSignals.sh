#!/usr/bin/env bash
# The wizard ended by a signal in the middle of a large run, on a real X server
# (Xvfb) driven by xdotool: SIGINT as the document is begun, SIGTERM with a
# third of the map files drawn, SIGHUP with two thirds. Each time the program
# must end as that signal ends a program, leave no temporary file, and leave
# the earlier JSON and map beside the document as they were.
#
#   tests/ui/RealXSignals.sh PATH-TO-MIRVEX
set -euo pipefail
# Job control: a program started in the background of a script otherwise
# begins with SIGINT ignored, as the shell does for background jobs, and keeps
# it ignored.
set -m
mirvex="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "RealXSignals: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
server=""
wizard=""
finish() {
    [ -n "$wizard" ] && kill -KILL "$wizard" 2> /dev/null || true
    [ -n "$server" ] && kill "$server" 2> /dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "RealXSignals: $*" >&2
    [ -s "$work/wizard.log" ] && sed 's/^/  mirvex: /' "$work/wizard.log" >&2
    exit 1
}

# Waits for a state, checked every 50 ms; the bound only ends a run whose
# state never comes.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq 6000); do
        "$@" && return 0
        sleep 0.05
    done
    fail "gave up waiting: $what"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3> "$work/display" 2> /dev/null &
server=$!
wait_until "Xvfb to start" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"

window_named() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1 ||
        fail "no window \"$1\" appeared"
}
focus() {
    xdotool windowactivate --sync "$1" 2> /dev/null || xdotool windowfocus --sync "$1"
    xdotool mousemove --window "$1" 5 5
}
temporaries() { find "$work/out" -name '.*.part' | wc -l; }
map_temporaries_at_least() { [ "$(find "$work/out/crypt-maps" -name '.*.part' 2> /dev/null | wc -l)" -ge "$1" ]; }
any_temporary() { [ "$(temporaries)" -gt 0 ]; }

mkdir -p "$work/out/crypt-maps"
# The earlier files: a JSON and a map of the same dungeon.
echo '{"earlier": true}' > "$work/out/crypt.json"
echo 'earlier map' > "$work/out/crypt-maps/the-sunken-crypt-level-01.png"
earlier="$(cd "$work/out" && find . -type f | sort | xargs sha256sum)"

levels=60
for case in "INT 0" "TERM 60" "HUP 120"; do
    set -- $case
    signal="$1"
    maps="$2"
    # Fresh settings each time, so page 1 is the same for every case.
    rm -rf "$work/config" && mkdir -p "$work/config"
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$mirvex" --no-splash > "$work/wizard.log" 2>&1 &
    wizard=$!
    main="$(window_named '^Mirvex - Dungeon Generator$')"
    focus "$main"
    # Page 1, in its tab order: names, levels, rooms, the grid, then the JSON,
    # map picture and VTT scene check boxes, the picture map style, Next,
    # Generate.
    xdotool key ctrl+a && xdotool type --delay 10 "Morgan"
    xdotool key Tab ctrl+a && xdotool type --delay 10 "Bones of Saint Avel"
    xdotool key Tab ctrl+a && xdotool type --delay 10 "The Sunken Crypt"
    xdotool key Tab ctrl+a && xdotool type --delay 10 "$levels"
    xdotool key Tab Tab Tab space
    xdotool key Tab space
    xdotool key Tab space
    xdotool key Tab Tab Tab space
    dialog="$(window_named '^Save Mirvex File$')"
    focus "$dialog"
    xdotool key ctrl+a && xdotool type --delay 5 "$work/out/crypt.rtf"
    xdotool key Return

    if [ "$maps" -eq 0 ]; then
        wait_until "the document begun" any_temporary
    else
        wait_until "$maps map files begun" map_temporaries_at_least "$maps"
    fi
    kill "-$signal" "$wizard"
    status=0
    wait "$wizard" || status=$?
    wizard=""
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] || fail "SIG$signal: the wizard ended with status $status, not $expected"
    [ "$(temporaries)" -eq 0 ] || fail "SIG$signal left $(temporaries) temporary files: $(find "$work/out" -name '.*.part' | head -3)"
    [ -e "$work/out/crypt.rtf" ] && fail "SIG$signal: a document appeared"
    now="$(cd "$work/out" && find . -type f | sort | xargs sha256sum)"
    [ "$now" = "$earlier" ] || fail "SIG$signal changed the earlier files: $now"
    echo "RealXSignals: SIG$signal with $maps map files begun: ended by the signal, nothing left behind"
done
