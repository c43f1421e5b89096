#!/usr/bin/env bash
# Screenshots of the real program in a language, under an Xvfb server of its own: the main
# window after two moves against the computer, and the Settings dialog; with "help", the help
# too, at the Settings topic (F1 in Settings) and at the game's (F1 in the main window).
#   tools/language_shots.sh GRIDORA LANG OUTDIR TAG [help]
#   e.g. tools/language_shots.sh build/app/gridora de_DE.UTF-8 docs de
# writes OUTDIR/main-window-TAG.png and OUTDIR/settings-TAG.png, with "help" also
# OUTDIR/help-settings-TAG.png and OUTDIR/help-game-TAG.png.
set -euo pipefail
exe=$1 lang=$2 out=$3 tag=$4 help=${5:-}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/own_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/x_windows.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-shots.XXXXXX")
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  stop_own_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_own_xvfb "$work"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
LANG=$lang LANGUAGE= LC_ALL= LC_MESSAGES= "${ends_with_shell[@]}" "$exe" </dev/null >/dev/null 2>&1 &
game_pid=$!
window=
for _ in $(seq 100); do
  window=$(window_named Gridora) && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 190))
case $lang in
ar* | he*) mirrored=1 ;; # the board box stands at the right, cell 1 at its top right
*) mirrored= ;;
esac
cell() { # K
  local x y
  read -r x y < <(cell_point "$1" ${mirrored:+"$WIDTH"})
  xdotool mousemove --window "$window" "$x" $((menu_bar + y)) click 1
  sleep 0.3
}
cell 5
cell 1
import -window "$window" "$out/main-window-$tag.png"
# Through the X server rather than sent to the window: a sent Ctrl+S reached the name field
# of the dialog it opened as more "s".
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+s
sleep 0.8
settings=$(xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
  [ "$(xdotool getwindowname "$id")" != Gridora ] && echo "$id"
done | tail -n1)
import -window "$settings" "$out/settings-$tag.png"
echo "wrote $out/main-window-$tag.png and $out/settings-$tag.png"
[ "$help" = help ] || exit 0

help_window() { # the visible window that is neither the main window nor Settings
  local id found=
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [ "$id" != "$window" ] && [ "$id" != "$settings" ] && found=$id
    done
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || { echo "the help window did not appear" >&2; exit 1; }
  echo "$found"
}
# A window is shot once two captures in a row are the same, so the topic has been laid out and
# scrolled to.
steady_shot() { # WINDOW FILE
  local last= now
  for _ in $(seq 50); do
    import -window "$1" "$work/shot.png"
    now=$(md5sum <"$work/shot.png")
    [ "$now" = "$last" ] && { cp "$work/shot.png" "$2"; return 0; }
    last=$now
  done
  echo "the window $1 did not come to rest" >&2
  exit 1
}
only_main_window() { # waits until no window but the main one is visible
  local id others
  for _ in $(seq 50); do
    others=
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [ "$id" != "$window" ] && others=$id
    done
    [ -z "$others" ] && return 0
    sleep 0.1
  done
  echo "the help and Settings did not close" >&2
  exit 1
}
xdotool windowfocus --sync "$settings" key --clearmodifiers F1
viewer=$(help_window)
steady_shot "$viewer" "$out/help-settings-$tag.png"
xdotool windowfocus --sync "$viewer" key --clearmodifiers Escape
xdotool windowfocus --sync "$settings" key --clearmodifiers Escape
only_main_window
settings=
xdotool windowfocus --sync "$window" key --clearmodifiers F1
viewer=$(help_window)
steady_shot "$viewer" "$out/help-game-$tag.png"
echo "wrote $out/help-settings-$tag.png and $out/help-game-$tag.png"
