#!/usr/bin/env bash
# The real program on X servers of each colour depth (1024 x 768, no window manager). At 16 and
# 15 bits a pixel the main window, the Settings dialog, the About box and the help are the
# pictures of 24 bits rounded to those bits, each pixel within three steps of a 5-bit colour:
# what the blended edges of the smooth faces and of the board picture take, which round at
# each step of the blend, while a glyph out of place is a whole colour off. At 30 bits they
# all come up without a word. At 8 bits, which the toolkit cannot draw in, the program says
# so in one "gridora:" line and exits with code 1.
#   usage: colour_depth_test.sh PATH-TO-GRIDORA
# Exits 77 (skipped) when the X tools are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

exe=$1
need_tools Xvfb xdotool import convert python3

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-depth.XXXXXX")
app_pid=
stop() {
  if [ -n "$app_pid" ]; then
    kill_own "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
  fi
}
cleanup() {
  stop
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
failure_logs=("$work/app.err")
own_runtime_dir "$work"

envs=(-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS
  -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME
  -u DBUS_SESSION_BUS_ADDRESS -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=C QT_QPA_PLATFORM=xcb)

start() {
  env "${envs[@]}" "$exe" </dev/null >/dev/null 2>"$work/app.err" &
  app_pid=$!
  watched_pids=("$app_pid")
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
settings_gone() { ! settings_up; }
about_up() { window_named About >/dev/null; }
about_gone() { ! about_up; }
help_up() { window_named "Gridora Help" >/dev/null; }

# press WINDOW KEYS UP: the keys to the window until UP holds; without a window manager the
# focus is given by hand, and a key sent before it arrives is lost.
press() {
  local window=$1 keys=$2 up=$3
  for _ in 1 2 3; do
    xdotool windowfocus "$window" 2>/dev/null || true
    # shellcheck disable=SC2086 # several keys
    xdotool key $keys
    for _ in $(seq 30); do
      "$up" && return 0
      sleep 0.1
    done
  done
}

# shot WINDOW FILE: the window's picture once it has stayed the same for longer than a text
# caret's blink, so that it is drawn and nothing in it is still changing.
shot() {
  local window=$1 file=$2 same=0
  rm -f "$file"
  steady() {
    import -window "$window" "$file.new.png" 2>/dev/null || return 1
    if [ -f "$file" ] && cmp -s <(convert "$file" rgb:-) <(convert "$file.new.png" rgb:-); then
      same=$((same + 1))
    else
      same=0
      mv "$file.new.png" "$file"
    fi
    [ "$same" -ge 8 ] # eight more, each a tenth of a second and a shot's time after the last
  }
  check_wait "a steady picture of $(basename "$file")" steady || true
}

# pictures DEPTH: the main window, the Settings dialog, the About box and the help at this
# depth, as $work/main-DEPTH.png, $work/settings-DEPTH.png and so on.
pictures() {
  local depth=$1 main settings
  own_xvfb_screen=1024x768x$depth
  start_own_xvfb "$work" || fail "the X server of depth $depth did not start"
  start
  if check_wait "the main window at depth $depth" main_up; then
    main=$(window_named Gridora)
    shot "$main" "$work/main-$depth.png"
    press "$main" ctrl+s settings_up
    if check_wait "Settings at depth $depth" settings_up; then
      settings=$(window_named Settings)
      # A click on the chosen figure takes the focus out of the name, whose caret blinks.
      xdotool mousemove --window "$settings" 75 81 click 1
      shot "$settings" "$work/settings-$depth.png"
      press "$settings" Escape settings_gone
    fi
    press "$main" "alt+h a" about_up
    if check_wait "the About box at depth $depth" about_up; then
      about=$(window_named About)
      shot "$about" "$work/about-$depth.png"
      press "$about" Escape about_gone
    fi
    press "$main" F1 help_up
    if check_wait "the help at depth $depth" help_up; then
      shot "$(window_named "Gridora Help")" "$work/help-$depth.png"
    fi
    [ ! -s "$work/app.err" ] || fail_later "at depth $depth the program complained"
  fi
  stop
  stop_own_xvfb
}

# alike NAME DEPTH RED,GREEN,BLUE: the picture at DEPTH is the one at 24 bits, rounded to as
# many bits of each colour, within three steps of a 5-bit colour where edges were blended.
alike() {
  local name=$1 depth=$2 bits=$3 verdict
  [ -f "$work/$name-24.png" ] && [ -f "$work/$name-$depth.png" ] || return 0
  if ! verdict=$(python3 - "$work/$name-24.png" "$work/$name-$depth.png" "$bits" <<'PY'
import subprocess, sys

def pixels(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                         check=True).stdout
    _, size, _, data = ppm.split(b"\n", 3)
    return tuple(map(int, size.split())), data

(size, wide), (other, narrow) = pixels(sys.argv[1]), pixels(sys.argv[2])
if size != other:
    print(f"{other[0]} x {other[1]}, not {size[0]} x {size[1]} as at 24 bits")
    sys.exit(1)
masks = [0xff & ~((1 << (8 - int(b))) - 1) for b in sys.argv[3].split(",")]
apart = []
for i in range(0, len(wide), 3):
    if any(abs((wide[i + c] & masks[c]) - (narrow[i + c] & masks[c])) > 24 for c in range(3)):
        apart.append(f"{i // 3 % size[0]},{i // 3 // size[0]}")
if apart:
    print(f"{len(apart)} pixels differ beyond rounding, first at {' '.join(apart[:5])}")
    sys.exit(1)
print("alike after rounding")
PY
  ); then
    fail_later "$name at depth $depth: $verdict"
  fi
  echo "$name at depth $depth: $verdict"
}

for depth in 24 16 15 30; do
  pictures "$depth"
done
for name in main settings about help; do
  alike "$name" 16 5,6,5
  alike "$name" 15 5,5,5
done
for depth in 24 16 15 30; do
  for name in main settings about help; do
    [ -f "$work/$name-$depth.png" ] || fail_later "no picture of $name at depth $depth"
  done
done

# Colours the toolkit cannot draw in: one line and exit code 1, at once.
own_xvfb_screen=1024x768x8
start_own_xvfb "$work" || fail "the X server of depth 8 did not start"
start
ended() { program_ended "$app_pid"; }
if wait_until 20 ended; then
  code=0
  wait "$app_pid" || code=$?
  app_pid=
  want="gridora: cannot open a window: the toolkit cannot draw in this display's colours (colour depth 8)"
  [ "$code" = 1 ] || fail_later "depth 8: exit code $code, not 1"
  [ "$(cat "$work/app.err")" = "$want" ] || fail_later "depth 8: not the one line '$want'"
  echo "depth 8: exit code $code, $(cat "$work/app.err")"
else
  fail_later "depth 8: the program still runs 20 s after its start"
fi
stop
stop_own_xvfb

finish
echo "colour depths OK"
