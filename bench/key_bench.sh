#!/usr/bin/env bash
# The game's key-to-frame times against a plain Qt program's, on an Xvfb of its own with no
# window manager.
#   bench/key_bench.sh BUILD_DIR [key_probe options...]
# e.g. bench/key_bench.sh build-bench-release --runs 20 --verbose
# GRIDORA_BENCH_GAME names another build of the game to time (an older one, say).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/script_support.sh"

build=${1:?usage: bench/key_bench.sh BUILD_DIR [probe options...]}
shift
game=${GRIDORA_BENCH_GAME:-$build/app/gridora}
floor=$build/bench/gridora_key_floor
probe=$build/bench/gridora_key_probe
for f in "$game" "$floor" "$probe"; do
  [ -x "$f" ] || { echo "key_bench: $f is not built" >&2; exit 1; }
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
export DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C LANG=C
export QT_QPA_PLATFORM=xcb
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_LOGGING_RULES LANGUAGE

"$probe" --game "$game" --floor "$floor" --help-file "$here/../assets/gridora.hlp" "$@"
