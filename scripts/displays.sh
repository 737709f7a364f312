# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that run the real window: a bounded wait,
# private X and Wayland displays that go away with the script, and a PID
# namespace of its own for a test of the screen reader.

# alone_with_orca SCRIPT [ARGUMENT...]: run first thing in a test of the
# Orca screen reader. Orca's start script ends every other Orca of the
# same user when it starts with --replace (pgrep -u UID -x orca, then
# SIGKILL), so the test runs again as the first process of a PID
# namespace of its own, with its own /proc, where the only Orca is the
# test's and everything it started ends with it. A user namespace lets
# any user make one; root can make one without. Where none can be made,
# the test is skipped (status 77), never run beside the user's own Orca.
alone_with_orca() {
    local alone namespace
    if [ -z "${BALLISTICS_ORCA_NAMESPACE:-}" ]; then
        for alone in "unshare --user --map-current-user" "unshare"; do
            read -r -a namespace <<<"$alone --pid --mount --fork --mount-proc --kill-child"
            if "${namespace[@]}" true 2>/dev/null; then
                BALLISTICS_ORCA_NAMESPACE=1 exec "${namespace[@]}" "$@"
            fi
        done
        echo "SKIP: no private PID namespace can be made here (unshare --pid), and Orca's" \
            "--replace would end every Orca of $(id -un)"
        exit 77
    fi
    # In the namespace: the test is its first process, and no Orca is seen.
    [ "$$" -eq 1 ] || { echo "not the first process of a PID namespace of its own"; exit 1; }
    if pgrep -x orca >/dev/null; then
        echo "an Orca is seen from the test's PID namespace: $(pgrep -a -x orca)"
        exit 1
    fi
}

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

# start_xvfb DIR [SIZE]: a virtual X display, its screen SIZE (WIDTHxHEIGHT,
# 1280x1024 unless given); exports DISPLAY and XAUTHORITY and
# sets xvfb_pid. Xvfb chooses the number itself (-displayfd) and writes it
# once it accepts clients: the lowest number whose abstract socket it can
# bind. That socket keeps two such servers apart: its name is held by one
# server of the whole machine, every chroot and container included, and
# clients try it first; the socket file in /tmp/.X11-unix is not enough,
# as a server starting on the same number replaces it, one stopping
# removes it, and a chroot may have a /tmp of its own. Only clients that
# hold this script's cookie are let in, so that a client of a server that
# listens on its socket file alone, and so lands on this one, is turned
# away rather than putting its windows here. No TCP. The server does not
# reset when its last client leaves, as a first short-lived client
# (xdotool, xprop) does: a client that connects during the reset is
# turned away.
start_xvfb() {
    local dir=$1 size=${2:-1280x1024} cookie name
    export XAUTHORITY=$dir/Xauthority
    : >"$XAUTHORITY"
    # One entry for every display number: the number is known only later.
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    name=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
    echo "ffff 0000  0000  0012 $name 0010 $cookie" | xauth -q -f "$XAUTHORITY" nmerge - || return 1
    : >"$dir/xvfb.display"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "${size}x24" -listen local -nolisten tcp -noreset \
        3>"$dir/xvfb.display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    named() { [ -s "$dir/xvfb.display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
    wait_until 30 "Xvfb to name its display" named || return 1
    if [ ! -s "$dir/xvfb.display" ]; then
        echo "Xvfb ended without a display:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(tr -d ' \n' <"$dir/xvfb.display")"
    export DISPLAY
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=$dir
}

# start_desktop DIR [PANEL]: a desktop on the display start_xvfb made, as
# schools have them: the openbox window manager, which frames every window
# with a title bar and a border, and a panel along the bottom of the
# screen, PANEL pixels high (40 unless given; 0 for none), that reserves
# its room as a taskbar does (dockpanel.py). Returns once the window
# manager's work area leaves the panel out; both go with the script's
# other background jobs (new_scratch).
# Openbox reads a configuration of its own written into DIR, in Clearlooks
# with its title in Liberation Sans (Debian's fonts-liberation2), and
# keeps its cache and session there: nothing of the user's.
start_desktop() {
    local dir=$1 panel=${2:-40} screen_height here
    here=$(dirname "${BASH_SOURCE[0]}")
    mkdir -p "$dir/openbox/config" "$dir/openbox/cache" "$dir/openbox/data"
    cat >"$dir/openbox/rc.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>Liberation Sans</name><size>8</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>Liberation Sans</name><size>8</size><weight>bold</weight></font>
  </theme>
  <desktops><number>1</number></desktops>
  <keyboard/>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
  <menu><file>/dev/null</file></menu>
</openbox_config>
END
    XDG_CONFIG_HOME=$dir/openbox/config XDG_CACHE_HOME=$dir/openbox/cache XDG_DATA_HOME=$dir/openbox/data \
        openbox --config-file "$dir/openbox/rc.xml" >"$dir/openbox.log" 2>&1 &
    managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 30 "openbox to manage the display" managing || { cat "$dir/openbox.log" >&2; return 1; }
    [ "$panel" -gt 0 ] || return 0
    /usr/bin/python3 "$here/dockpanel.py" "$panel" 2>"$dir/panel.log" &
    screen_height=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {split($2, size, "x"); print size[2]}')
    reserved() { [ "$(work_area | awk '{print $2 + $4}')" = $((screen_height - panel)) ]; }
    wait_until 30 "the panel's room to leave the work area" reserved || { cat "$dir/panel.log" >&2; return 1; }
}

# set_desktop_dpi DPI: the desktop's scale as a desktop's settings tell
# it to X programs, Xft.dpi in the root window's resources (what xrdb
# writes): 144 for 150 %. Qt then draws every logical pixel as DPI / 96
# of the screen's.
set_desktop_dpi() {
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t'"$1"$'\n'
}

# work_area: the left, top, width and height of the work area the window
# manager gives windows (its _NET_WORKAREA), the screen less its panels.
work_area() {
    xprop -root -notype _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '/=/ {print $2 + 0, $3 + 0, $4 + 0, $5 + 0}'
}

# framed WINDOW: the window as the window manager frames it: the left,
# top, width and height of the frame on the screen, then the frame's left,
# right, top and bottom widths (_NET_FRAME_EXTENTS, 0 0 0 0 without a
# window manager). xwininfo gives the window's own place inside the frame;
# xdotool's geometry would count a reparenting window manager's frame
# offset twice.
framed() {
    local x y width height extents left right top bottom
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | awk -F'[=,]' '/=/ {print $2 + 0, $3 + 0, $4 + 0, $5 + 0}')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom)) $left $right $top $bottom"
}

# start_session_bus DIR: a private D-Bus session bus with the accessibility
# bus on it, as a desktop session has, and Qt's accessibility bridge on for
# the programs started after it; exports DBUS_SESSION_BUS_ADDRESS and sets
# bus_pid. Start the display first: the accessibility bus also announces
# itself on the X display.
start_session_bus() {
    local dir=$1
    : >"$dir/bus.address"
    dbus-daemon --session --nofork --print-address=3 3>"$dir/bus.address" >"$dir/dbus.log" 2>&1 &
    bus_pid=$!
    addressed() { grep -q . "$dir/bus.address" || ! kill -0 "$bus_pid" 2>/dev/null; }
    wait_until 30 "the session bus to give its address" addressed || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus.address")
    [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { cat "$dir/dbus.log" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS
    # Asking for its address starts the accessibility bus and returns once
    # it is up.
    dbus-send --session --print-reply=literal --reply-timeout=30000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || { cat "$dir/dbus.log" >&2; return 1; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# start_weston DIR [SCALE [WIDTHxHEIGHT]]: weston's headless compositor
# with an output of the given scale and size (weston's own, 1024x640,
# unless given), its desktop shell's panel of 32 pixels along the top, and
# none of the user's settings; exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR,
# and stop_weston ends it. Its debug extension is on, for weston-debug to
# list the surfaces it shows.
start_weston() {
    local dir=$1 scale=${2:-1} size=${3:-1024x640}
    export XDG_RUNTIME_DIR=$dir/runtime-$scale
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=wayland-test --scale="$scale" --idle-time=0 --debug \
        --no-config --width="${size%x*}" --height="${size#*x}" >"$dir/weston-$scale.log" 2>&1 &
    weston_pid=$!
    wait_until 30 "weston to start" test -S "$XDG_RUNTIME_DIR/wayland-test" || return 1
    export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
    unset DISPLAY
}
stop_weston() {
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
}

# window_of TITLE: the visible X window of that title, if there is one.
window_of() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
