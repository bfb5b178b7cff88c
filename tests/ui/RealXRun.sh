#!/usr/bin/env bash
# The wizard on a real X server (Xvfb), driven by xdotool as a person drives
# it: the splash ended by a click, the answers of page 1 typed and the JSON,
# map picture and VTT scene outputs ticked, Generate pressed, the real save
# dialog answered with a path, "Dungeon Complete" closed with Enter, the program
# left through File > Exit. The document must then be at that path, whole,
# holding what was typed, with its JSON and its folder of maps beside it and
# nothing else. Each step waits for the window it needs to be up and to hold
# the keyboard (tests/ui/XDriver.sh), so a loaded machine only makes it slower.
#
#   tests/ui/RealXRun.sh PATH-TO-MIRVEX
set -euo pipefail
mirvex="$1"
# shellcheck source=tests/ui/XDriver.sh
source "$(dirname "$0")/XDriver.sh"

xd_start_server
work="$XD_WORK"
mkdir -p "$work/config" "$work/out"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$mirvex" > "$work/wizard.log" 2>&1 &
wizard=$!
xd_own "$wizard"
xd_show_on_failure mirvex "$work/wizard.log"

# The splash is the program's first window; the main window follows once it
# has ended. A click ends it, unless its own ticks ended it first.
title='^Mirvex - Dungeon Generator$'
xd_step "the splash appears"
first="$(xd_window '' "$wizard")"
if [ "$(xdotool getwindowname "$first" 2> /dev/null)" != "${title:1:-1}" ]; then
    xd_step "a click ends the splash"
    # Near its lower edge: below the main window's page, should the splash end
    # by itself just before the click.
    height="$(xwininfo -id "$first" 2> /dev/null | sed -n 's/^ *Height: //p')"
    xd_click "$first" 20 "$((${height:-40} - 20))" || true
fi
# The pointer out of the way, so no tool tip opens under it.
xdotool mousemove 1279 1023
xd_step "the main window appears"
main="$(xd_window "$title" "$wizard")"

# Page 1: the name box has the focus; each Tab reaches the field named.
field() {  # field NAME: Tab to the next field of the page, named for the step
    xd_step "Tab to $1"
    xd_keys "$main" Tab
}
answer() {  # answer TEXT: replaces the text of the field reached
    xd_step "${XD_STEP#Tab to }: type \"$1\""
    xd_keys "$main" ctrl+a
    xd_type "$main" "$1"
}
tick() {  # tick: ticks the check box reached
    xd_step "${XD_STEP#Tab to }: tick"
    xd_keys "$main" space
}
xd_step "the dungeon master's name"
answer "Morgan"
field "the adventure's name" && answer "Bones of Saint Avel"
field "the dungeon's name" && answer "The Sunken Crypt"
field "the levels" && answer "2"
field "the rooms per level"
field "the adventurer's grid"
field "Join every room"
field "Ready to run"
field "JSON" && tick
field "Map pictures" && tick
field "VTT scenes" && tick
field "HTML"
field "Markdown"
field "the picture map style"
field "Next"
field "Generate" && tick

# No monster was chosen on page 3: the wizard asks first, and Enter takes
# every monster the answers select.
xd_step "the question on the monsters appears"
question="$(xd_window '^Mirvex$' "$wizard" xd_fixed_size)"
xd_step "Enter takes every monster the answers select"
xd_keys "$question" Return
xd_wait_closed "$question"

xd_step "the save dialog appears"
dialog="$(xd_window '^Save Mirvex File$' "$wizard")"
document="$work/out/crypt.rtf"
xd_step "type the document's path into the save dialog"
xd_keys "$dialog" ctrl+a
xd_type "$dialog" "$document"
xd_keys "$dialog" Return
xd_step "the save dialog closes"
xd_wait_closed "$dialog"

# The outputs are written before the run ends and the box saying so opens.
xd_step "the document is written"
xd_wait_file "$document" $'}\r\n'
xd_step "\"Dungeon Complete\" appears"
# Titled as the progress dialog is; a message box keeps its size fixed.
done_box="$(xd_window '^Mirvex$' "$wizard" xd_fixed_size)"
xd_step "Enter closes \"Dungeon Complete\""
xd_keys "$done_box" Return
xd_wait_closed "$done_box"

xd_step "Alt+F opens the File menu"
xd_keys "$main" alt+f
xd_window '' "$wizard" xd_window_type 'DROPDOWN_MENU|POPUP_MENU' > /dev/null
xd_step "x chooses File > Exit"
# The open menu holds the keyboard while the main window keeps the focus.
xd_keys "$main" x
xd_step "the program ends"
status=0
xd_wait_exit "$wizard" || status=$?
[ "$status" -eq 0 ] || xd_fail "the program ended with status $status"

xd_step "the outputs hold what was typed"
[ -s "$document" ] || xd_fail "no document at $document"
for text in '{\rtf1' 'The Sunken Crypt' 'Bones of Saint Avel' 'A creation of: Morgan' 'Level 2' 'Appendix 2: Traps'; do
    grep -qF -- "$text" "$document" || xd_fail "the document lacks \"$text\""
done
grep -qF 'Level 3' "$document" && xd_fail "the document has a third level; 2 were typed"
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert len(d["levels"]) == 2' \
    "$work/out/crypt.json" || xd_fail "no JSON of two levels beside the document"
[ "$(ls -A "$work/out" | tr '\n' ' ')" = "crypt-maps crypt.json crypt.rtf " ] ||
    xd_fail "files beside the document: $(ls -A "$work/out")"
for level in 01 02; do
    for extension in png svg dd2vtt; do
        [ -s "$work/out/crypt-maps/the-sunken-crypt-level-$level.$extension" ] ||
            xd_fail "no map the-sunken-crypt-level-$level.$extension: $(ls -A "$work/out/crypt-maps")"
    done
done
echo "RealXRun: the wizard wrote $(stat -c %s "$document") bytes through the real save dialog"
