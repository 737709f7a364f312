# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the real window: a bounded wait, and
# private X and Wayland displays that go away with the script.

# new_scratch: sets work to a new folder, which goes when the script ends,
# with every background job the script has started.
new_scratch() {
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it
# succeeds; past SECONDS, says what it waited for and fails.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(date +%s) + seconds))
    until "$@"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "gave up after ${seconds} s waiting for ${what}" >&2
            return 1
        fi
        sleep 0.05
    done
}

x_answers() {
    xdpyinfo >/dev/null 2>&1
}

# start_xvfb DIR: a virtual X display; exports DISPLAY and sets xvfb_pid.
# The number is drawn at random from 100 to 999, and drawn again if it is
# taken: a server that has just stopped on a low number may still take
# its socket file with it, and the lowest free number is where the next
# server would start. The server listens only on that socket file in
# /tmp/.X11-unix: the abstract socket it would also open is shared by
# every chroot and container of the machine, where two servers of one
# number would take each other's clients. And it does not reset when its
# last client leaves, as the first one, which asks whether it answers,
# does: a client that connects during the reset is turned away.
start_xvfb() {
    local dir=$1 number tick
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        number=$((100 + RANDOM % 900))
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -nolisten local -noreset \
            2>"$dir/xvfb.log" &
        xvfb_pid=$!
        export DISPLAY=":$number"
        # Up to 30 s for it to answer; a server that finds its number taken
        # ends at once, and the next number is tried. The lock file names
        # the server that holds the number: ours, not one that started at
        # the same moment.
        for ((tick = 0; tick < 600; tick++)); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            if [ "$({ tr -d ' \n' <"/tmp/.X$number-lock"; } 2>/dev/null)" = "$xvfb_pid" ] && x_answers; then
                unset WAYLAND_DISPLAY QT_QPA_PLATFORM
                export XDG_RUNTIME_DIR=$dir
                return 0
            fi
            sleep 0.05
        done
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "gave up after 30 s waiting for Xvfb to answer on $DISPLAY" >&2
            kill "$xvfb_pid"
            return 1
        fi
        wait "$xvfb_pid" 2>/dev/null || true
    done
    echo "no free X display number in ten tries" >&2
    return 1
}

# start_weston DIR [SCALE]: weston's headless compositor with an output of
# the given scale; exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR and sets
# weston_pid.
start_weston() {
    local dir=$1 scale=${2:-1}
    export XDG_RUNTIME_DIR=$dir/runtime-$scale
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=wayland-test --scale="$scale" --idle-time=0 \
        >"$dir/weston-$scale.log" 2>&1 &
    weston_pid=$!
    wait_until 30 "weston to start" test -S "$XDG_RUNTIME_DIR/wayland-test" || return 1
    export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
    unset DISPLAY
}

# window_of TITLE: the visible X window of that title, if there is one.
window_of() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
