#!/usr/bin/env bash
# Starts the demo once on Wayland, under a headless Weston compositor of its own: the demo must
# start, lay out and paint its window (written to a picture) and exit cleanly.
# Usage: WaylandStartTest.sh DEMO_EXECUTABLE. Exits 77 (skipped) when Weston cannot start here.
set -euo pipefail

demo="$1"
work="$(mktemp -d)"
weston_pid=""
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed"
  exit 77
fi

# The compositor's socket lives in a runtime folder of the test's own, which only its user may
# enter, as Wayland requires.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="zorv-wayland-test"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
  echo "SKIPPED: weston cannot start here:"
  cat "$work/weston.log"
  exit 77
fi

picture="$work/demo.png"
status=0
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland ZORV_SCREENSHOT="$picture" \
  "$demo" 2>"$work/demo.log" || status=$?
cat "$work/demo.log"
if [ "$status" -ne 0 ]; then
  echo "FAILED: the demo exited with status $status on Wayland"
  exit 1
fi
if [ ! -s "$picture" ]; then
  echo "FAILED: the demo painted no window on Wayland"
  exit 1
fi
echo "The demo started, painted a $(stat -c %s "$picture")-byte picture and exited on Wayland"
