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

# start_xvfb DIR: a virtual X display on a free number, chosen by the
# server; exports DISPLAY and sets xvfb_pid. The server listens only on its
# socket file in /tmp/.X11-unix: the abstract socket it would also open is
# shared by every chroot and container of the machine, where two servers
# of the same number would take each other's clients.
start_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten local 3>"$dir/display" \
        2>"$dir/xvfb.log" &
    xvfb_pid=$!
    wait_until 30 "Xvfb to start" test -s "$dir/display" || return 1
    export DISPLAY=":$(cat "$dir/display")"
    wait_until 30 "Xvfb to answer on $DISPLAY" x_answers || return 1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=$dir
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
