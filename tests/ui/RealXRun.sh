#!/usr/bin/env bash
# The wizard on a real X server (Xvfb), driven by xdotool as a person drives
# it: the splash ended by a click, the answers of page 1 typed and the JSON,
# map picture and VTT scene outputs ticked, Generate pressed, the real save
# dialog answered with a path, "Dungeon Complete" closed with Enter, the program
# left through File > Exit. The document must then be at that path, whole,
# holding what was typed, with its JSON and its folder of maps beside it and
# nothing else.
#
#   tests/ui/RealXRun.sh PATH-TO-MIRVEX
set -euo pipefail
mirvex="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "RealXRun: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
server=""
wizard=""
finish() {
    [ -n "$wizard" ] && kill "$wizard" 2> /dev/null || true
    [ -n "$server" ] && kill "$server" 2> /dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "RealXRun: $*" >&2
    [ -s "$work/wizard.log" ] && sed 's/^/  mirvex: /' "$work/wizard.log" >&2
    exit 1
}

# A display of our own: Xvfb picks a free number and writes it to us.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3> "$work/display" 2> /dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# Waits for a visible window whose title matches, and prints its id.
window_named() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1 ||
        fail "no window \"$1\" appeared"
}
# Gives a window the keyboard (there is no window manager to do it).
focus() {
    xdotool windowactivate --sync "$1" 2> /dev/null || xdotool windowfocus --sync "$1"
    xdotool mousemove --window "$1" 5 5
}

mkdir -p "$work/config" "$work/out"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$mirvex" > "$work/wizard.log" 2>&1 &
wizard=$!

# The splash has no title; it is the program's first window. A click ends it.
splash="$(timeout 30 xdotool search --sync --onlyvisible --pid "$wizard" | head -n 1)" ||
    fail "the splash did not appear"
xdotool mousemove --window "$splash" 40 40 click 1
main="$(window_named '^Mirvex - Dungeon Generator$')"
focus "$main"

# Page 1: the name box has the focus; Tab runs down the page in its tab order
# (names, levels, rooms, the grid check box, the JSON, map picture and VTT scene
# check boxes, the picture map style, Next, Generate).
xdotool type --delay 10 "Morgan"
xdotool key Tab && xdotool type --delay 10 "Bones of Saint Avel"
xdotool key Tab && xdotool type --delay 10 "The Sunken Crypt"
xdotool key Tab ctrl+a && xdotool type --delay 10 "2"
xdotool key Tab Tab Tab space
xdotool key Tab space
xdotool key Tab space
xdotool key Tab Tab Tab space

# No monster was chosen on page 3: Enter takes every monster the answers select.
question="$(window_named '^Mirvex$')"
focus "$question"
xdotool key Return

dialog="$(window_named '^Save Mirvex File$')"
focus "$dialog"
document="$work/out/crypt.rtf"
xdotool key ctrl+a && xdotool type --delay 5 "$document"
xdotool key Return

done_box="$(window_named '^Mirvex$')"
focus "$done_box"
xdotool key Return
sleep 0.5

focus "$main"
xdotool key alt+f && sleep 0.3 && xdotool key x
for _ in $(seq 100); do kill -0 "$wizard" 2> /dev/null || break; sleep 0.1; done
kill -0 "$wizard" 2> /dev/null && fail "File > Exit did not end the program"
wait "$wizard" || fail "the program ended with status $?"
wizard=""

[ -s "$document" ] || fail "no document at $document"
for text in '{\rtf1' 'The Sunken Crypt' 'Bones of Saint Avel' 'A creation of: Morgan' 'Level 2' 'Appendix 2: Traps'; do
    grep -qF -- "$text" "$document" || fail "the document lacks \"$text\""
done
grep -qF 'Level 3' "$document" && fail "the document has a third level; 2 were typed"
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert len(d["levels"]) == 2' \
    "$work/out/crypt.json" || fail "no JSON of two levels beside the document"
[ "$(ls -A "$work/out" | tr '\n' ' ')" = "crypt-maps crypt.json crypt.rtf " ] ||
    fail "files beside the document: $(ls -A "$work/out")"
for level in 01 02; do
    for extension in png svg dd2vtt; do
        [ -s "$work/out/crypt-maps/the-sunken-crypt-level-$level.$extension" ] ||
            fail "no map the-sunken-crypt-level-$level.$extension: $(ls -A "$work/out/crypt-maps")"
    done
done
echo "RealXRun: the wizard wrote $(stat -c %s "$document") bytes through the real save dialog"
