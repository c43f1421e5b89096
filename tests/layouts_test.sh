#!/usr/bin/env bash
# Runs the keyboard layout test on an X server of its own: on X11 once for each of the US,
# French, Belgian and Czech layouts, set with setxkbmap (which sets that server's layout
# only); on Wayland once, under weston's X11 backend on that server with the French layout,
# which weston takes as its keymap.
#   usage: layouts_test.sh PATH-TO-layouts_test x11|wayland
# Exits 77 (skipped) when the tools are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"
test_exe=$1
platform=$2
need_tools Xvfb setxkbmap
[ "$platform" = wayland ] && need_tools weston

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-layouts.XXXXXX")
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill -- "-$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

own_runtime_dir "$work"
start_own_xvfb "$work" || fail "the X server did not start"
failure_logs=("$work/xvfb.log")

# What each layout has on the 1 key, unshifted.
declare -A one=([us]=1 [fr]=ampersand [be]=ampersand [cz]=plus)
run() { # run LAYOUT [environment...]
  local layout=$1
  shift
  setxkbmap -layout "$layout" || fail "setxkbmap could not set the $layout layout"
  echo "== layout $layout on $platform"
  env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORMTHEME -u LANGUAGE LC_ALL=C LANG=C \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" GRIDORA_LAYOUT_ONE="${one[$layout]}" \
    "$@" "$test_exe" || fail "the keys failed under the $layout layout on $platform"
}

if [ "$platform" = x11 ]; then
  for layout in us fr be cz; do
    run "$layout" QT_QPA_PLATFORM=xcb
  done
else
  setxkbmap -layout fr
  socket=gridora-layouts-$$
  failure_logs+=("$work/weston.log")
  setsid weston --backend=x11-backend.so --use-pixman --socket="$socket" \
    --shell=desktop-shell.so --no-config --idle-time=0 --width=1024 --height=768 </dev/null >"$work/weston.log" 2>&1 &
  weston_pid=$!
  watch_program "$weston_pid"
  socket_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
  wait_until 20 socket_up || fail "weston did not start: $wait_failure"
  run fr WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
fi
echo "PASS"
