# shellcheck shell=bash
# Driving a program on a real X server (Xvfb) as a person does, with xdotool:
# sourced by the scripts of tests/ui that need it, which run under
# `set -euo pipefail`.
#
# Every step waits for the state it needs (a display answering, a window
# mapped and viewable, the keyboard focus on it, a file complete, a process
# ended) with a generous limit, never for a fixed time: on a loaded machine a
# window may take seconds to appear. An X error on a window that went away is
# retried; a step that really fails ends the script with a message naming it.
#
#   source tests/ui/XDriver.sh
#   xd_start_server
#   xd_step "the main window appears"; main="$(xd_window '^Title$' "$pid")"
#   xd_type "$main" "text"; xd_keys "$main" Tab space
#
# XD_LIMIT is the limit of any one wait in seconds (300 by default), XD_NAME
# the name the messages start with (the script's by default). The scripts
# register what they start with xd_own and the logs worth showing on failure
# with xd_show_on_failure; both are taken care of at exit.

XD_NAME="${XD_NAME:-$(basename "$0" .sh)}"
XD_LIMIT="${XD_LIMIT:-300}"
XD_STEP="starting"
XD_WORK="$(mktemp -d)"
xd_owned=()
xd_logs=()

# Ends what the script started (newest first) and removes the scratch folder.
xd_finish() {
    local pid i
    for ((i = ${#xd_owned[@]} - 1; i >= 0; i--)); do
        pid="${xd_owned[i]}"
        kill "$pid" 2> /dev/null || continue
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$XD_WORK"
}
trap xd_finish EXIT

# Ends PID at exit if it is still running.
xd_own() { xd_owned+=("$1"); }

# Shows FILE (with LABEL before each line) when a step fails.
xd_show_on_failure() { xd_logs+=("$1" "$2"); }

# Names the step that runs now; a failure names it.
xd_step() {
    XD_STEP="$1"
    [ -z "${XD_VERBOSE:-}" ] || echo "$XD_NAME: $XD_STEP" >&2
}

# Ends the script: which step failed, why, and the logs registered.
xd_fail() {
    echo "$XD_NAME: step \"$XD_STEP\" failed: $*" >&2
    local i
    for ((i = 0; i + 1 < ${#xd_logs[@]}; i += 2)); do
        [ -s "${xd_logs[i + 1]}" ] && sed "s/^/  ${xd_logs[i]}: /" "${xd_logs[i + 1]}" >&2
    done
    exit 1
}

# Runs COMMAND every tenth of a second until it succeeds; fails the step,
# saying that WHAT did not happen, once XD_LIMIT seconds have passed.
xd_wait_until() {
    local what="$1"
    shift
    local deadline=$((SECONDS + XD_LIMIT))
    until "$@"; do
        ((SECONDS < deadline)) || xd_fail "$what did not happen within $XD_LIMIT s"
        sleep 0.1
    done
}

# Starts Xvfb on a display number of its own choosing, waits until the display
# answers and exports DISPLAY.
xd_start_server() {
    xd_step "start Xvfb"
    local tool
    for tool in Xvfb xdotool xwininfo xprop xdpyinfo; do
        command -v "$tool" > /dev/null || xd_fail "$tool is missing (scripts/install-deps.sh --test)"
    done
    # -noreset: by default the server resets when its last client leaves, and
    # a program started again just then cannot connect.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
        3> "$XD_WORK/display" > "$XD_WORK/xvfb.log" 2>&1 &
    local server=$!
    xd_own "$server"
    xd_show_on_failure Xvfb "$XD_WORK/xvfb.log"
    # The number is written whole with its line end once the server listens.
    xd_wait_until "Xvfb's display number" xd_line_written "$XD_WORK/display" "$server"
    DISPLAY=":$(head -n 1 "$XD_WORK/display")"
    export DISPLAY
    xd_wait_until "the display $DISPLAY answering" xd_quiet xdpyinfo
}
xd_line_written() {
    kill -0 "$2" 2> /dev/null || xd_fail "Xvfb ended"
    [ "$(tail -c 1 "$1" 2> /dev/null | od -An -c | tr -d ' ')" = '\n' ]
}

# Runs a command without its output; its status tells.
xd_quiet() { "$@" > /dev/null 2>&1; }

# True when window ID exists and is mapped and viewable (its parents too).
xd_viewable() {
    xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'
}

# True when window ID keeps its size fixed, as message boxes do (the size the
# window manager is told is both its least and its most).
xd_fixed_size() {
    local hints
    hints="$(xprop -id "$1" WM_NORMAL_HINTS 2> /dev/null)" || return 1
    local least most
    least="$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<< "$hints")"
    most="$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<< "$hints")"
    [ -n "$least" ] && [ "$least" = "$most" ]
}

# True when window ID is of an EWMH type the extended regular expression TYPES
# matches (NORMAL, DIALOG, DROPDOWN_MENU, POPUP_MENU, TOOLTIP, ...).
xd_window_type() {
    xprop -id "$2" _NET_WM_WINDOW_TYPE 2> /dev/null | grep -qE "_NET_WM_WINDOW_TYPE_($1)\b"
}

# The viewable windows of PID (any process when empty) whose title matches the
# regular expression NAME (any title when empty) and for which the command
# TEST..., when given, succeeds with the window's id after it; newest last. A
# window that goes away while it is looked at is left out.
xd_windows() {
    local name="$1" pid="${2:-}" id
    shift 2 || shift $#
    # --all: xdotool's criteria are alternatives unless told otherwise, and a
    # search for a dialog of the program would return its main window too.
    local search=(xdotool search --all)
    [ -n "$pid" ] && search+=(--pid "$pid")
    search+=(--name "$name")
    for id in $("${search[@]}" 2> /dev/null | sort -n); do
        xd_viewable "$id" || continue
        [ $# -eq 0 ] || "$@" "$id" || continue
        echo "$id"
    done
}

# Waits for a viewable window of PID whose title matches NAME (see
# xd_windows, TEST included) and prints its id: the newest of them, as the
# window that just opened is the one a person would answer. How it was found
# is kept, so that a window replaced by another of the same kind is found
# again (xd_focus).
xd_window() {
    local found=""
    xd_wait_until "a window \"${1:-(no title)}\"${2:+ of process $2} appearing" \
        xd_found_window found "$@"
    printf '%s\n' "$@" > "$XD_WORK/window-$found"
    echo "$found"
}
xd_found_window() {
    local -n into="$1"
    shift
    # A program that ended will open no window: say so rather than wait.
    [ -z "${2:-}" ] || kill -0 "$2" 2> /dev/null || xd_fail "process $2 ended before its window appeared"
    into="$(xd_windows "$@" | tail -n 1)"
    [ -n "$into" ]
}

# Waits until window ID is closed: destroyed or no longer viewable.
xd_wait_closed() {
    xd_wait_until "window $1 closing" xd_not xd_viewable "$1"
}
xd_not() { ! "$@"; }

# Gives window ID the keyboard focus (there is no window manager to do it) and
# waits until the X server reports it there; XD_FOCUSED is then the window
# that holds it. An X error (the window not yet viewable, or gone) is retried:
# a window found by xd_window that went away is looked for again, as the
# program may have put another of the same kind in its place.
xd_focus() {
    local id="$1" deadline=$((SECONDS + XD_LIMIT)) error="" criteria
    until [ "$(xdotool getwindowfocus 2> /dev/null)" = "$id" ]; do
        ((SECONDS < deadline)) ||
            xd_fail "window $id did not take the keyboard focus within $XD_LIMIT s${error:+ (last: $error)}"
        if ! xwininfo -id "$id" > /dev/null 2>&1; then
            [ -f "$XD_WORK/window-$id" ] || xd_fail "window $id went away before it had the focus"
            mapfile -t criteria < "$XD_WORK/window-$id"
            id="$(xd_window "${criteria[@]}")"
            continue
        fi
        if xd_viewable "$id" && ! error="$(xdotool windowfocus "$id" 2>&1)"; then
            error="$(head -n 1 <<< "$error")"
        fi
        sleep 0.1
    done
    XD_FOCUSED="$id"
}

# Sends KEYS (xdotool key names) to window ID once it holds the focus. (A key
# may close the window or open another, so the focus is not checked after.)
xd_keys() {
    local id="$1"
    shift
    xd_focus "$id"
    xdotool key --delay 30 "$@" || xd_fail "xdotool could not press $*"
}

# Types TEXT into window ID once it holds the focus, and checks it still
# holds it afterwards.
xd_type() {
    local id="$1" text="$2"
    xd_focus "$id"
    xdotool type --delay 20 -- "$text" || xd_fail "xdotool could not type \"$text\""
    [ "$(xdotool getwindowfocus 2> /dev/null)" = "$XD_FOCUSED" ] ||
        xd_fail "window $XD_FOCUSED lost the focus while \"$text\" was typed"
}

# Clicks the left button at X Y inside window ID. True when the click was
# made; false when the window went away first (the caller decides whether
# that is a failure).
xd_click() {
    xd_viewable "$1" || return 1
    xdotool mousemove --window "$1" "$2" "$3" click 1 2> /dev/null
}

# Waits until process PID (a child of the script) has ended and returns its
# exit status.
xd_wait_exit() {
    local pid="$1"
    xd_wait_until "process $pid ending" xd_not kill -0 "$pid" 2> /dev/null
    local status=0
    wait "$pid" || status=$?
    return "$status"
}

# Waits until FILE is complete: present, not empty, ending with the text END
# when given, and the same size and time over two looks a tenth of a second
# apart (the writer has finished with it).
xd_wait_file() {
    xd_wait_until "the file $1 being complete" xd_file_complete "$@"
}
xd_file_complete() {
    local file="$1" end="${2:-}"
    [ -s "$file" ] || return 1
    local before
    before="$(stat -c '%s %Y' "$file" 2> /dev/null)" || return 1
    sleep 0.1
    [ "$(stat -c '%s %Y' "$file" 2> /dev/null)" = "$before" ] || return 1
    [ -z "$end" ] || tail -c "${#end}" "$file" | cmp -s - <(printf '%s' "$end")
}
