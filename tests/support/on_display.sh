#!/usr/bin/env bash
# on_display.sh weston|xvfb COMMAND [ARGS...]: runs COMMAND on a display server of its own,
# and stops the server again.
#   weston  a headless weston (its own runtime folder and socket), COMMAND a Wayland client
#           with Qt drawing its own window frame, as on GNOME;
#   xvfb    an X server on a display it picks itself, which gives windows' pixels back as
#           the screen holds them.
# Exits 77 (a skip to ctest) only when the server cannot start at all; otherwise with
# COMMAND's exit code.
set -uo pipefail

kind=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-display.XXXXXX") || exit 1
chmod 700 "$work"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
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
run "$@"
exit $?
