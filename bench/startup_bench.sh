#!/usr/bin/env bash
# Start-up of the game against the minimal Qt program, and click-to-reply, on an Xvfb of its
# own with no window manager.
#   bench/startup_bench.sh BUILD_DIR [startup_probe options...]
# e.g. bench/startup_bench.sh build-bench-release --runs 30 --verbose
set -euo pipefail

build=${1:?usage: bench/startup_bench.sh BUILD_DIR [probe options...]}
shift
game=$build/app/gridora
floor=$build/bench/gridora_minimal_qt
probe=$build/bench/gridora_startup_probe
for f in "$game" "$floor" "$probe"; do
  [ -x "$f" ] || { echo "startup_bench: $f is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup_bench: Xvfb is not installed" >&2; exit 77; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server take the first free display and tell us once it accepts
# clients. -br gives the black root the probe tells unpainted windows by.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "startup_bench: Xvfb did not start" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
# Neither program has a session bus: without one the game starts none, and the minimal
# program would otherwise autolaunch one (dbus-x11) and pay for it.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_LOGGING_RULES

"$probe" --game "$game" --floor "$floor" "$@"
