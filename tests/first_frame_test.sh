#!/usr/bin/env bash
# The real program's first frame on an X server of its own at 100 %, pixel for pixel against
# the stored pictures: the main window as it is mapped, then once activated (with the banner).
#   usage: first_frame_test.sh PATH-TO-GRIDORA REFERENCE-FOLDER
# GRIDORA_UPDATE_REFERENCE=1 writes the pictures instead. Exits 77 (skipped) when the X tools
# are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

exe=$1
reference=$2
need_tools Xvfb xdotool import compare

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-frame.XXXXXX")
app_pid=
cleanup() {
  kill_own "$app_pid"
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/app.log")

start_own_xvfb "$work" || fail "the X server did not start"

# A plain desktop: no platform theme, no scaling, English.
env -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
  -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES QT_QPA_PLATFORM=xcb LC_ALL=C LANG=C \
  "${ends_with_shell[@]}" "$exe" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
watch_program "$app_pid"

main_up() { window_named Gridora >/dev/null; }
wait_for "the main window" main_up
main=$(window_named Gridora)
eval "$(xdotool getwindowgeometry --shell "$main")"
area="${WIDTH}x${HEIGHT}+${X}+${Y}"

# The window is settled when two pictures a fifth of a second apart agree.
shot() { import -window root -crop "$area" +repage "$1"; }
settled() {
  shot "$work/a.png"
  sleep 0.2
  shot "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = 0 ]
}

check() { # check NAME
  wait_for "a settled $1" settled
  if [ "${GRIDORA_UPDATE_REFERENCE:-}" = 1 ]; then
    cp "$work/b.png" "$reference/$1.png"
    echo "wrote $reference/$1.png"
    return
  fi
  local differ
  differ=$(compare -metric AE "$reference/$1.png" "$work/b.png" "$work/$1-diff.png" 2>&1) || true
  if [ "$differ" != 0 ]; then
    mkdir -p "${TMPDIR:-/tmp}/gridora-frame-failed"
    cp "$work/b.png" "$work/$1-diff.png" "${TMPDIR:-/tmp}/gridora-frame-failed/" 2>/dev/null || true
    fail "$1: $differ pixels differ from $reference/$1.png (see ${TMPDIR:-/tmp}/gridora-frame-failed)"
  fi
  echo "$1: identical"
}

check first-frame
# Activation shows the banner.
xdotool windowfocus --sync "$main"
banner_up() {
  [ "$(import -window root -crop "1x1+$((X + 2))+$((Y + HEIGHT - 190 + 30))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n1)" = "#008080" ]
}
wait_for "the banner" banner_up
check first-frame-active
