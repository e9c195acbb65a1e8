#!/usr/bin/env bash
# on_display.sh weston|xvfb[+openbox|+xfwm4] COMMAND [ARGS...]: runs COMMAND on a display
# server of its own, and stops the server again.
#   weston  a headless weston (its own runtime folder and socket), COMMAND a Wayland client
#           with Qt drawing its own window frame, as on GNOME;
#   xvfb    an X server on a display it picks itself, which gives windows' pixels back as
#           the screen holds them;
#   +openbox, +xfwm4  with that window manager running on the X server (xfwm4 with a
#           session bus of its own for its settings), up before COMMAND starts.
# Exits 77 (a skip to ctest) only when the server or the window manager cannot start at
# all; otherwise with COMMAND's exit code.
set -uo pipefail

kind=${1%%+*}
manager=""
[ "$1" != "$kind" ] && manager=${1#*+}
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-display.XXXXXX") || exit 1
chmod 700 "$work"
server_pid=""
manager_pid=""
bus_pid=""
stop() {
  if [ -n "$1" ]; then
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
  fi
}
cleanup() {
  stop "$manager_pid"
  # The bus's own, started for the manager: its settings service goes with it.
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  stop "$server_pid"
  rm -rf "$work"
}
trap cleanup EXIT

case "$kind" in
  weston)
    program=weston
    socket="tavro-$$"
    ready() { [ -S "$work/$socket" ]; }
    start() {
      XDG_RUNTIME_DIR="$work" weston --backend=headless-backend.so --socket="$socket" \
        --idle-time=0 --width=1024 --height=768 >"$work/log" 2>&1 &
    }
    run() {
      env -u QT_WAYLAND_DISABLE_WINDOWDECORATION -u QT_WAYLAND_DECORATION \
        XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
    }
    ;;
  xvfb)
    program=Xvfb
    ready() { [ -s "$work/display" ]; }
    start() {
      Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" \
        >"$work/log" 2>&1 &
    }
    run() { DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"; }
    ;;
  *)
    echo "usage: on_display.sh weston|xvfb COMMAND [ARGS...]" >&2
    exit 2
    ;;
esac

if ! command -v "$program" >/dev/null; then
  echo "SKIPPED: $program is not installed (scripts/setup installs it)"
  exit 77
fi
start
server_pid=$!
for _ in $(seq 100); do
  ready && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if ! ready; then
  echo "SKIPPED: $program did not start; its log:"
  cat "$work/log"
  exit 77
fi
if [ -n "$manager" ]; then
  display=":$(head -n1 "$work/display")"
  for needed in "$manager" xprop; do
    if ! command -v "$needed" >/dev/null; then
      echo "SKIPPED: $needed is not installed (scripts/setup installs it)"
      exit 77
    fi
  done
  case "$manager" in
    openbox)
      DISPLAY=$display openbox --sm-disable >"$work/manager.log" 2>&1 &
      manager_pid=$!
      ;;
    xfwm4)
      bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>>"$work/manager.log")
      bus_address=$(echo "$bus" | sed -n 1p)
      bus_pid=$(echo "$bus" | sed -n 2p)
      DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=$bus_address NO_AT_BRIDGE=1 \
        xfwm4 --compositor=off >>"$work/manager.log" 2>&1 &
      manager_pid=$!
      ;;
    *)
      echo "on_display.sh: no window manager $manager" >&2
      exit 2
      ;;
  esac
  # Up once it names itself on the root window.
  for _ in $(seq 100); do
    DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "SKIPPED: $manager did not start; its log:"
    cat "$work/manager.log"
    exit 77
  fi
fi
run "$@"
exit $?
