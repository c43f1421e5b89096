#!/usr/bin/env bash
# The real program on an X server of its own (1280 x 1024, no window manager) at odd scales,
# and losing that server mid-game: a QT_SCALE_FACTOR out of range is named in one line and the
# default scale used; at any usable scale the main window and the Settings dialog lie inside
# the screen; a display that goes away ends the program with one "gridora:" line and code 1.
#   usage: display_test.sh PATH-TO-GRIDORA
# Exits 77 (skipped) when the X tools are missing; tools/setup.sh installs them.
set -euo pipefail

exe=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-display.XXXXXX")
xvfb_pid=
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failures=0
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/app.err" ]; then
    echo "--- program's standard error" >&2
    cat "$work/app.err" >&2
  fi
  failures=$((failures + 1))
}

screen_w=1280
screen_h=1024
# The server outlives each program that connects to it (-noreset), so one serves every case.
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" </dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset XAUTHORITY
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# start SCALE: starts the program in English with QT_SCALE_FACTOR=SCALE (unset when empty).
start() {
  local scale=$1
  local envs=(-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
    -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME
    -u DBUS_SESSION_BUS_ADDRESS -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=C QT_QPA_PLATFORM=xcb)
  if [ -n "$scale" ]; then
    envs+=("QT_SCALE_FACTOR=$scale")
  fi
  env "${envs[@]}" "$exe" </dev/null >/dev/null 2>"$work/app.err" &
  app_pid=$!
}

# wait_for WHAT COMMAND...: polls until COMMAND succeeds; gives up at once when the program
# has ended, and after about 20 seconds otherwise.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 200); do
    if "$@"; then
      return 0
    fi
    if ! kill -0 "$app_pid" 2>/dev/null; then
      fail "the program ended while waiting for $what"
      return 1
    fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
  return 1
}

window_named() { # the program's visible window with this title
  local w
  for w in $(xdotool search --onlyvisible --class gridora 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
main_up() { window_named Gridora >/dev/null; }
settings_up() { window_named Settings >/dev/null; }

# inside NAME WINDOW: the window lies inside the screen, or at its top left corner along an
# axis where it is larger than the screen.
inside() {
  local name=$1 window=$2 X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" -le "$screen_w" ]; then
    [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] || fail "$name: x $X, width $WIDTH"
  else
    [ "$X" -eq 0 ] || fail "$name: $WIDTH wide at x $X, not at the left edge"
  fi
  if [ "$HEIGHT" -le "$screen_h" ]; then
    [ "$Y" -ge 0 ] && [ $((Y + HEIGHT)) -le "$screen_h" ] || fail "$name: y $Y, height $HEIGHT"
  else
    [ "$Y" -eq 0 ] || fail "$name: $HEIGHT high at y $Y, not at the top edge"
  fi
  echo "$name: $WIDTH x $HEIGHT at $X,$Y"
}

stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Not a number from 0.25 to 8: one line naming it, and the window as at the default scale.
for scale in nan -1 0 inf -inf 1e999 garbage 1,5 0.001 0.2 8.5 1000 1e300 ""; do
  [ -n "$scale" ] || continue
  start "$scale"
  if wait_for "the main window at QT_SCALE_FACTOR=$scale" main_up; then
    eval "$(xdotool getwindowgeometry --shell "$(window_named Gridora)")"
    [ "$X,$Y,$WIDTH" = "143,141,487" ] ||
      fail "QT_SCALE_FACTOR=$scale: main window $WIDTH wide at $X,$Y, not as at the default scale"
    want="gridora: QT_SCALE_FACTOR=$scale is not a number from 0.25 to 8; using the default scale"
    [ "$(cat "$work/app.err")" = "$want" ] || fail "QT_SCALE_FACTOR=$scale: not the one line '$want'"
  fi
  stop
done

# Usable scales, small and large: the windows where they fit, else as near as fits.
for scale in 0.25 1 3 8; do
  start "$scale"
  if wait_for "the main window at QT_SCALE_FACTOR=$scale" main_up; then
    main=$(window_named Gridora)
    inside "main window at $scale" "$main"
    [ ! -s "$work/app.err" ] || fail "QT_SCALE_FACTOR=$scale: the program complained"
    if [ "$scale" = 1 ]; then
      eval "$(xdotool getwindowgeometry --shell "$main")"
      [ "$X,$Y" = "143,141" ] || fail "at scale 1 the main window is at $X,$Y, not 143,141"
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
    if wait_for "Settings at QT_SCALE_FACTOR=$scale" settings_up; then
      inside "Settings at $scale" "$(window_named Settings)"
    fi
  fi
  stop
done

# The display goes away mid-game: one line in the start-up message's words, exit code 1.
start ""
if wait_for "the main window" main_up; then
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  code=0
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program still runs 20 s after its display went away"
  else
    wait "$app_pid" || code=$?
    app_pid=
    err=$(cat "$work/app.err")
    [ "$code" = 1 ] || fail "lost display: exit code $code, not 1"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] &&
      [[ "$err" == "gridora: lost the connection to the window system: "?* ]] ||
      fail "lost display: not one 'gridora: lost the connection to the window system: ...' line"
    echo "lost display: $err"
  fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "display OK"
