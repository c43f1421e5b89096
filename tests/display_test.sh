#!/usr/bin/env bash
# The real program on an X server of its own (1280 x 1024, no window manager) at odd scales,
# and losing that server mid-game: a QT_SCALE_FACTOR out of range is named in one line and the
# default scale used; at any usable scale the main window and the Settings dialog lie inside
# the screen; a display that goes away ends the program with one "gridora:" line and code 1,
# also when it goes before the program has set its window icon.
#   usage: display_test.sh PATH-TO-GRIDORA
# Exits 77 (skipped) when the X tools are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

exe=$1
need_tools Xvfb xdotool gdb

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-display.XXXXXX")
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill_own -CONT "$app_pid"
    kill_own "$app_pid"
    wait "$app_pid" 2>/dev/null || true
  fi
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failure_logs=("$work/app.err")

screen_w=1280
screen_h=1024
own_xvfb_screen=${screen_w}x${screen_h}x24
# The server outlives each program that connects to it (-noreset), so one serves every case
# up to the ones that end it.
start_own_xvfb "$work" || fail "the X server did not start"
own_runtime_dir "$work"

# The program's environment: English, no scaling, on this test's X server.
envs=(-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
  -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME
  -u DBUS_SESSION_BUS_ADDRESS -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=C QT_QPA_PLATFORM=xcb)

# start SCALE: starts the program with QT_SCALE_FACTOR=SCALE (unset when empty).
start() {
  local scale=$1 scaled=()
  if [ -n "$scale" ]; then
    scaled=("QT_SCALE_FACTOR=$scale")
  fi
  "${ends_with_shell[@]}" env "${envs[@]}" "${scaled[@]}" "$exe" </dev/null >/dev/null \
    2>"$work/app.err" &
  app_pid=$!
  watched_pids=("$app_pid")
}

main_up() { window_named Gridora >/dev/null; }
settings_up() { window_named Settings >/dev/null; }

# inside NAME WINDOW: the window lies inside the screen, or at its top left corner along an
# axis where it is larger than the screen.
inside() {
  local name=$1 window=$2 X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" -le "$screen_w" ]; then
    [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] || fail_later "$name: x $X, width $WIDTH"
  else
    [ "$X" -eq 0 ] || fail_later "$name: $WIDTH wide at x $X, not at the left edge"
  fi
  if [ "$HEIGHT" -le "$screen_h" ]; then
    [ "$Y" -ge 0 ] && [ $((Y + HEIGHT)) -le "$screen_h" ] || fail_later "$name: y $Y, height $HEIGHT"
  else
    [ "$Y" -eq 0 ] || fail_later "$name: $HEIGHT high at y $Y, not at the top edge"
  fi
  echo "$name: $WIDTH x $HEIGHT at $X,$Y"
}

stop() {
  kill_own "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Not a number from 0.25 to 8: one line naming it, and the window as at the default scale.
for scale in nan -1 0 inf -inf 1e999 garbage 1,5 0.001 0.2 8.5 1000 1e300 ""; do
  [ -n "$scale" ] || continue
  start "$scale"
  if check_wait "the main window at QT_SCALE_FACTOR=$scale" main_up; then
    eval "$(xdotool getwindowgeometry --shell "$(window_named Gridora)")"
    [ "$X,$Y,$WIDTH" = "143,141,487" ] ||
      fail_later "QT_SCALE_FACTOR=$scale: main window $WIDTH wide at $X,$Y, not as at the default scale"
    want="gridora: QT_SCALE_FACTOR=$scale is not a number from 0.25 to 8; using the default scale"
    [ "$(cat "$work/app.err")" = "$want" ] || fail_later "QT_SCALE_FACTOR=$scale: not the one line '$want'"
  fi
  stop
done

# Usable scales, small and large: the windows where they fit, else as near as fits.
for scale in 0.25 1 3 8; do
  start "$scale"
  if check_wait "the main window at QT_SCALE_FACTOR=$scale" main_up; then
    main=$(window_named Gridora)
    inside "main window at $scale" "$main"
    [ ! -s "$work/app.err" ] || fail_later "QT_SCALE_FACTOR=$scale: the program complained"
    if [ "$scale" = 1 ]; then
      eval "$(xdotool getwindowgeometry --shell "$main")"
      [ "$X,$Y" = "143,141" ] || fail_later "at scale 1 the main window is at $X,$Y, not 143,141"
    fi
    # Settings by its key; without a window manager the focus is given by hand.
    for _ in 1 2 3; do
      xdotool windowfocus "$main" 2>/dev/null || true
      xdotool key ctrl+s
      for _ in $(seq 30); do
        settings_up && break 2
        sleep 0.1
      done
    done
    if check_wait "Settings at QT_SCALE_FACTOR=$scale" settings_up; then
      inside "Settings at $scale" "$(window_named Settings)"
    fi
  fi
  stop
done

# lost NAME: the display has gone; the program ends within 20 s with one line in the
# start-up message's words and exit code 1.
lost() {
  local name=$1 code=0 err
  ended() { program_ended "$app_pid"; }
  if ! wait_until 20 ended; then
    fail_later "$name: the program still runs 20 s after its display went away"
    return
  fi
  wait "$app_pid" || code=$?
  app_pid=
  err=$(cat "$work/app.err")
  [ "$code" = 1 ] || fail_later "$name: exit code $code, not 1"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] &&
    [[ "$err" == "gridora: lost the connection to the window system: "?* ]] ||
    fail_later "$name: not one 'gridora: lost the connection to the window system: ...' line"
  echo "$name: $err"
}

# The display goes away mid-game.
start ""
if check_wait "the main window" main_up; then
  stop_own_xvfb
  lost "lost display"
fi

# The display goes away before the program has given its window the icon (after the first
# frame, or at the first activation): the debugger holds the program where it is about to, the
# server is ended, and the program goes on.
start_own_xvfb "$work" || fail "the X server did not start again"
: >"$work/app.err"
code=0
env "${envs[@]}" gdb -q -nx -batch -return-child-result \
  -ex 'set breakpoint pending on' -ex 'break gridora::TForm1::ShowIcon' \
  -ex "run </dev/null >/dev/null 2>'$work/app.err'" \
  -ex "shell kill $own_xvfb_pid; while kill -0 $own_xvfb_pid 2>/dev/null; do sleep 0.1; done" \
  -ex 'continue' --args "$exe" </dev/null >"$work/gdb.log" 2>&1 || code=$?
# Also when the program never reached the breakpoint and the server still runs.
stop_own_xvfb
grep -q 'hit Breakpoint 1, ' "$work/gdb.log" ||
  fail_later "the program never came to set its window icon (gdb: $(tail -n 3 "$work/gdb.log"))"
err=$(cat "$work/app.err")
[ "$code" = 1 ] || fail_later "lost display before the window icon: exit code $code, not 1"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] &&
  [[ "$err" == "gridora: lost the connection to the window system: "?* ]] ||
  fail_later "lost display before the window icon: not one 'gridora: lost the connection to the window system: ...' line"
echo "lost display before the window icon: $err"

finish
echo "display OK"
