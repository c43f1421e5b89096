#!/usr/bin/env bash
# Every window of the game whole on the screen with a window manager's real frames: openbox
# on an X server of this test's own, whose screen xrandr sets to each size in turn (Xvfb's
# framebuffer is made as large as the largest, and takes any mode added to its one output).
# window_frames_test (Qt Test, on the xcb platform) checks the windows at each size, the help
# while the screen shrinks under it, and the windows on a monitor that goes away (xrandr
# --setmonitor splits the screen in two).
#   usage: window_frames_test.sh PATH-TO-window_frames_test
# Exits 77 (skipped) when the X tools or openbox are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

test_exe=$1
need_tools Xvfb openbox xrandr xprop xwininfo

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-frames.XXXXXX")
wm_pid=
test_pid=
cleanup() {
  kill_own "$test_pid" "$wm_pid"
  wait "$test_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failure_logs=("$work/xvfb.log" "$work/openbox.log")

# SIZE SCALE FUNCTION: the screen's size, QT_SCALE_FACTOR (- for none), the test function.
cases=(
  "1920x1200 - everyWindowInside"
  "800x300 - everyWindowInside"
  "320x240 - everyWindowInside"
  "1366x768 2.5 everyWindowInside"
  "1024x600 - everyWindowInside"
  "1920x1200 - screenShrinks"
  "1920x1200 - monitorGoes"
)
shrink_to=640x480

own_xvfb_screen=1920x1200x24
start_own_xvfb "$work" || fail "the X server did not start"
own_runtime_dir "$work"
for size in 800x300 320x240 1366x768 1024x600 "$shrink_to"; do
  xrandr --newmode "$size" 0 "${size%x*}" 0 0 0 "${size#*x}" 0 0 0
  xrandr --addmode screen "$size"
done

openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
wm_pid=$!
watched_pids=("$wm_pid")
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "openbox" wm_up

# The work area the window manager tells, as x,y,width,height.
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1,\2,\3,\4/p'; }

for case in "${cases[@]}"; do
  read -r size scale function <<<"$case"
  xrandr --output screen --mode "$size"
  area_is() { [ "$(work_area)" = "0,0,${size%x*},${size#*x}" ]; }
  check_wait "openbox's work area at $size" area_is || continue
  scaled=()
  [ "$scale" = - ] || scaled=("QT_SCALE_FACTOR=$scale")
  echo "--- $size, scale ${scale/#-/1}: $function"
  code=0
  env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY -u QT_SCREEN_SCALE_FACTORS \
    -u QT_AUTO_SCREEN_SCALE_FACTOR \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME -u DBUS_SESSION_BUS_ADDRESS \
    -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=C QT_QPA_PLATFORM=xcb "${scaled[@]}" \
    GRIDORA_SCREEN="$size" GRIDORA_SHRINK_TO="$shrink_to" \
    "$test_exe" "$function" </dev/null &
  # Waited for in the background, so that a signal to the script ends it at once.
  test_pid=$!
  wait "$test_pid" || code=$?
  test_pid=
  [ "$code" = 0 ] || fail_later "$size, scale ${scale/#-/1}: $function failed (exit code $code)"
done

finish
echo "window frames OK"
