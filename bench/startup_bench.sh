#!/usr/bin/env bash
# Start-up of the game against the minimal Qt program, and click-to-reply, on an Xvfb of its
# own with no window manager.
#   bench/startup_bench.sh BUILD_DIR [startup_probe options...]
# e.g. bench/startup_bench.sh build-bench-release --runs 30 --verbose
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/script_support.sh"

build=${1:?usage: bench/startup_bench.sh BUILD_DIR [probe options...]}
shift
game=$build/app/gridora
floor=$build/bench/gridora_minimal_qt
probe=$build/bench/gridora_startup_probe
for f in "$game" "$floor" "$probe"; do
  [ -x "$f" ] || { echo "startup_bench: $f is not built" >&2; exit 1; }
done
need_tools Xvfb

work=$(mktemp -d)
cleanup() {
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# -br gives the black root the probe tells unpainted windows by.
own_xvfb_screen=1280x1024x24
start_own_xvfb "$work" -br || fail "the X server did not start"
own_runtime_dir "$work"
# Neither program has a session bus: without one the game starts none, and the minimal
# program would otherwise autolaunch one (dbus-x11) and pay for it.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_LOGGING_RULES

"$probe" --game "$game" --floor "$floor" "$@"
