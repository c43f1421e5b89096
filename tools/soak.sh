#!/usr/bin/env bash
# A long run of the real program on an X server of its own: random real X events (clicks on
# the board and the buttons, Ctrl+N, Ctrl+S, Enter, Escape, the Help menu through the
# keyboard, the Settings dialog, the About box, the help viewer and the result messages
# opened and closed). Resident memory is read after event 1,000 (a tenth of the run) and at
# the end; the run fails if the program dies or grows by 1 MiB or more in between.
#   usage: tools/soak.sh [PATH-TO-GRIDORA [EVENTS [SEED]]]   (defaults: build/app/gridora, 10000)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/own_xvfb.sh"
source "$root/tests/x_windows.sh"
exe=${1:-$root/build/app/gridora}
events=${2:-10000}
RANDOM=${3:-$$}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/setup.sh)" >&2; exit 2; }
done
[ -x "$exe" ] || { echo "no program at $exe" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-soak.XXXXXX")
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_own_xvfb "$work" || exit 1

# No program to open links with: the web pages of the Help menu go nowhere.
mkdir "$work/empty"
"${ends_with_shell[@]}" env -u QT_QPA_PLATFORM -u BROWSER -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
  PATH="$work/empty" QT_QPA_PLATFORM=xcb "$exe" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!

main=
for _ in $(seq 200); do
  main=$(window_named Gridora) && break
  sleep 0.1
done
[ -n "$main" ] || { echo "FAIL: the main window did not come up" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"
cx=$X
cy=$((Y + HEIGHT - 190)) # the client area under the menu bar

alive() { kill -0 "$app_pid" 2>/dev/null; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# Keys go to the dialog that is up, if any (a modal one takes no input through the main
# window), else to the main window rather than the help viewer beside it.
key() {
  local w name target=$main
  for w in $(xdotool search --onlyvisible --class gridora 2>/dev/null); do
    name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
    case "$name" in
    "" | Gridora | "Gridora Help") ;;
    *) target=$w ;;
    esac
  done
  xdotool windowfocus "$target" 2>/dev/null || true
  xdotool key "$@"
}
# The Help menu through the keyboard: Alt selects the menu bar, Right twice reaches Help.
help_menu() { key alt Right Right Return "$@"; }

start=$(date +%s)
# Memory is read first after a tenth of the events (event 1,000 of 10,000), once the
# program has warmed up: every dialog opened, the help loaded, fonts cached.
mark=$((events / 10 > 0 ? events / 10 : 1))
rss_at_mark=
for i in $(seq "$events"); do
  r=$((RANDOM % 100))
  if [ "$r" -lt 45 ]; then   # a board cell
    read -r x y < <(cell_point $((RANDOM % 9 + 1)))
    click $((cx + x)) $((cy + y))
  elif [ "$r" -lt 55 ]; then # New game
    click $((cx + 376 + 52)) $((cy + 104 + 12))
  elif [ "$r" -lt 58 ]; then # the Help button, which opens the help viewer beside the window
    click $((cx + 376 + 52)) $((cy + 72 + 12))
  elif [ "$r" -lt 63 ]; then
    key ctrl+n
  elif [ "$r" -lt 68 ]; then # Settings, closed with OK or Cancel
    key ctrl+s
  elif [ "$r" -lt 80 ]; then # closes a result message, Settings or About
    key Return
  elif [ "$r" -lt 90 ]; then
    key Escape
  elif [ "$r" -lt 93 ]; then # Help > About
    help_menu Up Return
  elif [ "$r" -lt 95 ]; then # Help > Contents
    help_menu Return
  elif [ "$r" -lt 97 ]; then # Help > Home page, to no program
    help_menu Down Down Return
  else                       # a click on the empty strip at the top
    click $((cx + 200)) $((cy + 30))
  fi
  if ! alive; then
    echo "FAIL: the program died at event $i" >&2
    cat "$work/app.log" >&2
    app_pid=
    exit 1
  fi
  if [ "$i" -eq "$mark" ]; then
    sleep 0.5
    rss_at_mark=$(rss_kib)
  fi
done
sleep 0.5
alive || { echo "FAIL: the program died at the end" >&2; exit 1; }
rss_end=$(rss_kib)
seconds=$(($(date +%s) - start))
growth=$((rss_end - rss_at_mark))
echo "events: $events in ${seconds} s; resident after event $mark: ${rss_at_mark} KiB, at the end: ${rss_end} KiB, growth ${growth} KiB"
if [ "$growth" -ge 1024 ]; then
  echo "FAIL: resident memory grew by 1 MiB or more" >&2
  exit 1
fi
echo "PASS"
