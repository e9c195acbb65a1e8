#!/usr/bin/env bash
# on_weston.sh COMMAND [ARGS...]: runs COMMAND as a Wayland client of a headless weston of
# its own (its own runtime folder and socket), with Qt drawing its own window frame as it
# does on GNOME, and stops weston again. Exits 77 (a skip to ctest) only when weston
# cannot start at all; otherwise with COMMAND's exit code.
set -uo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tavro-weston.XXXXXX") || exit 1
chmod 700 "$runtime"
socket="tavro-$$"
log="$runtime/weston.log"
weston_pid=""
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (scripts/setup installs it)"
  exit 77
fi
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
  --idle-time=0 --width=1024 --height=768 >"$log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -S "$runtime/$socket" ]; then
  echo "SKIPPED: weston did not start; its log:"
  cat "$log"
  exit 77
fi

env -u QT_WAYLAND_DISABLE_WINDOWDECORATION -u QT_WAYLAND_DECORATION \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
exit $?
