#!/usr/bin/env bash
# on_xvfb.sh COMMAND [ARGS...]: runs COMMAND as a client of an X server of its own (Xvfb on
# a display it picks itself), as a desktop shows windows and gives their pixels back, and
# stops the server again. Exits 77 (a skip to ctest) only when Xvfb cannot start at all;
# otherwise with COMMAND's exit code.
set -uo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/tavro-xvfb.XXXXXX") || exit 1
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! command -v Xvfb >/dev/null; then
  echo "SKIPPED: Xvfb is not installed (scripts/setup installs it)"
  exit 77
fi
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if ! [ -s "$work/display" ]; then
  echo "SKIPPED: Xvfb did not start; its log:"
  cat "$work/xvfb.log"
  exit 77
fi

DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"
exit $?
