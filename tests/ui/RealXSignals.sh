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
# shellcheck source=tests/ui/XDriver.sh
source "$(dirname "$0")/XDriver.sh"

xd_start_server
work="$XD_WORK"
xd_show_on_failure mirvex "$work/wizard.log"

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
    xd_own "$wizard"
    xd_step "SIG$signal: the main window appears"
    main="$(xd_window '^Mirvex - Dungeon Generator$' "$wizard")"
    # Page 1, in its tab order: names, levels, rooms, the grid, joining every
    # room, ready to run, then the JSON, map picture, VTT scene, HTML and Markdown check
    # boxes, the picture map style, Next, Generate.
    xd_step "SIG$signal: page 1's answers"
    xd_keys "$main" ctrl+a && xd_type "$main" "Morgan"
    xd_keys "$main" Tab ctrl+a && xd_type "$main" "Bones of Saint Avel"
    xd_keys "$main" Tab ctrl+a && xd_type "$main" "The Sunken Crypt"
    xd_keys "$main" Tab ctrl+a && xd_type "$main" "$levels"
    xd_step "SIG$signal: the outputs ticked and Generate pressed"
    xd_keys "$main" Tab Tab Tab Tab Tab space
    xd_keys "$main" Tab space
    xd_keys "$main" Tab space
    xd_keys "$main" Tab Tab Tab Tab Tab space
    # No monster was chosen: Enter takes every monster the answers select.
    xd_step "SIG$signal: the question on the monsters appears"
    question="$(xd_window '^Mirvex$' "$wizard" xd_fixed_size)"
    xd_keys "$question" Return
    xd_wait_closed "$question"
    xd_step "SIG$signal: the save dialog appears"
    dialog="$(xd_window '^Save Mirvex File$' "$wizard")"
    xd_keys "$dialog" ctrl+a
    xd_type "$dialog" "$work/out/crypt.rtf"
    xd_keys "$dialog" Return
    # The earlier JSON and maps beside the document are named before they are
    # replaced; Alt+R replaces them.
    xd_step "SIG$signal: the question before the files beside the document are replaced"
    replace="$(xd_window '^Save Mirvex File$' "$wizard" xd_fixed_size)"
    xd_keys "$replace" alt+r
    xd_wait_closed "$replace"

    if [ "$maps" -eq 0 ]; then
        xd_step "SIG$signal: the document begun"
        xd_wait_until "a temporary of the document" any_temporary
    else
        xd_step "SIG$signal: $maps map files begun"
        xd_wait_until "$maps temporaries of map files" map_temporaries_at_least "$maps"
    fi
    xd_step "SIG$signal sent"
    kill "-$signal" "$wizard"
    status=0
    xd_wait_exit "$wizard" || status=$?
    expected=$((128 + $(kill -l "$signal")))
    [ "$status" -eq "$expected" ] || xd_fail "the wizard ended with status $status, not $expected"
    [ "$(temporaries)" -eq 0 ] || xd_fail "$(temporaries) temporary files left: $(find "$work/out" -name '.*.part' | head -3)"
    [ -e "$work/out/crypt.rtf" ] && xd_fail "a document appeared"
    now="$(cd "$work/out" && find . -type f | sort | xargs sha256sum)"
    [ "$now" = "$earlier" ] || xd_fail "the earlier files changed: $now"
    echo "RealXSignals: SIG$signal with $maps map files begun: ended by the signal, nothing left behind"
done
