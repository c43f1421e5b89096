#!/usr/bin/env bash
# What start-up costs, counted rather than timed: the instructions the game executes up to
# its main window's first frame (the end of the first QBackingStore::flush), against the
# minimal Qt program's, under callgrind, on an Xvfb of its own with no window manager. The
# counts do not move with the machine's load, so the ratio is a guard that can fail a test.
#   bench/startup_instructions.sh BUILD_DIR [LIMIT]
# Fails when game / minimal is above LIMIT (default 1.20). Exits 77 when valgrind or Xvfb is
# missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/script_support.sh"

build=${1:?usage: bench/startup_instructions.sh BUILD_DIR [LIMIT]}
limit=${2:-1.20}
game=$build/app/gridora
floor=$build/bench/gridora_minimal_qt
for f in "$game" "$floor"; do
  [ -x "$f" ] || { echo "FAIL: $f is not built" >&2; exit 1; }
done
need_tools valgrind Xvfb

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-instructions.XXXXXX")
run_pid=
cleanup() {
  if [ -n "$run_pid" ]; then
    kill_own "$run_pid"
    wait "$run_pid" 2>/dev/null || true
  fi
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/*.log")
failure_log_lines=40

start_own_xvfb "$work" || fail "the X server did not start"
own_runtime_dir "$work"
# Both programs in the same plain surroundings: no session bus (the minimal program would
# autolaunch one), no theme, no scaling, the C locale.
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
export LC_ALL=C LANG=C
# Fontconfig rescans any font folder its caches do not cover yet (fonts just installed, a
# cache being rebuilt), which costs either program far more than its start-up; a first run
# writes what it had to scan into a cache of our own, so that the counted runs find it.
export XDG_CACHE_HOME=$work/cache
if command -v fc-list >/dev/null; then fc-list >/dev/null 2>&1 || true; fi
unset LANGUAGE LC_MESSAGES QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
  QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_LOGGING_RULES WAYLAND_DISPLAY

# The first dump is complete once its totals line is written.
dumped() { grep -q '^totals: ' "$1" 2>/dev/null; }

# The system's font caches as they stand. A root process (a package build beside this, another
# checkout's tests) may rebuild them while a program is counted, which then rescans every font
# and writes the private cache, so the minimal program counted after it does not show it.
system_font_caches() { ls -l --time-style=+%s.%N /var/cache/fontconfig 2>/dev/null | cksum; }

instructions() { # NAME PROGRAM: prints the instructions to the first frame
  local name=$1 exe=$2 out=$work/$1.out
  valgrind --tool=callgrind --dump-after='QBackingStore::flush*' --dump-instr=no \
    --callgrind-out-file="$out.%p" "$exe" </dev/null >"$work/$name.log" 2>&1 &
  run_pid=$!
  watched_pids=("$run_pid")
  local first=
  first_dump() {
    first=$(ls "$out".*.1 2>/dev/null | head -n1)
    [ -n "$first" ] && dumped "$first"
  }
  wait_until 300 first_dump || fail "$wait_failure while waiting for $name's first frame"
  kill_own "$run_pid"
  wait "$run_pid" 2>/dev/null || true
  run_pid=
  sed -n 's/^totals: \([0-9]*\).*/\1/p' "$first"
}

# The minimal program is counted before and after the game: if its count moved, something
# outside both programs changed meanwhile (the font caches above all), and all is counted
# again.
for attempt in 1 2 3; do
  caches=$(system_font_caches)
  floor_count=$(instructions minimal "$floor")
  game_count=$(instructions game "$game")
  floor_after=$(instructions minimal "$floor")
  if [ "$(system_font_caches)" != "$caches" ]; then
    echo "the system's font caches were rebuilt while the programs were counted"
  elif awk -v a="$floor_count" -v b="$floor_after" 'BEGIN { d = a - b; exit !(d * d < (a / 100) ^ 2) }'; then
    break
  else
    echo "the minimal program ran $floor_count, then $floor_after instructions: the system changed meanwhile (a font cache rebuilt?)"
  fi
  [ "$attempt" -lt 3 ] || fail "three attempts, none with the system left unchanged while counting"
  fc-list >/dev/null 2>&1 || true
done
ratio=$(awk -v g="$game_count" -v f="$floor_count" 'BEGIN { printf "%.3f", g / f }')
printf 'instructions to the first frame: game %s, minimal %s, ratio %s (limit %s)\n' \
  "$game_count" "$floor_count" "$ratio" "$limit"
awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }' ||
  fail "start-up costs $ratio times the minimal program's instructions, above $limit"
echo "PASS"
