#!/usr/bin/env bash
# The real program on a bare X server of its own (no window manager), driven by real X input
# events and judged from screenshots: the home page handed to a desktop opener that has no
# program for it, a game against the computer played to its end, the result message closed
# with Enter, a new game by Ctrl+N, and the Close button, after which the program must end
# with status 0 and leave no session bus daemon behind.
#   usage: e2e_x11_test.sh PATH-TO-GRIDORA HOME-PAGE-URL
# Exits 77 (skipped) when the X tools are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

exe=$1
home_url=$2
need_tools Xvfb xdotool import convert

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-e2e.XXXXXX")
app_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill_own "$app_pid"
  fi
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/app.log")

# Presses a key up to three times until "$check" holds, polling it after each press; a key
# can be lost while the window is still settling.
press_until() { # press_until KEY POLLS CHECK: POLLS tenths of a second after each press
  local key=$1 polls=$2 check=$3 status
  for _ in 1 2 3; do
    xdotool key "$key"
    status=0
    wait_until "$((polls / 10)).$((polls % 10))" "$check" || status=$?
    [ "$status" -eq 2 ] && fail "$wait_failure after the key $key"
    [ "$status" -eq 0 ] && return 0
  done
  return 1
}

start_own_xvfb "$work" || fail "the X server did not start"

# The only program on the PATH is a desktop opener that writes down what it is given and, like
# one that finds no program for it, opens nothing; no browser is named in the environment.
# The English window titles are looked for, whatever the caller's language. Qt's own option
# -reverse is taken and ignored: handed on to Qt, it would mirror the window.
mkdir "$work/opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexit 3\n' "$work/opened" >"$work/opener/xdg-open"
chmod +x "$work/opener/xdg-open"
"${ends_with_shell[@]}" env -u QT_QPA_PLATFORM -u BROWSER -u DEFAULT_BROWSER -u WAYLAND_DISPLAY \
  -u DBUS_SESSION_BUS_ADDRESS -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=C \
  PATH="$work/opener" QT_QPA_PLATFORM=xcb "$exe" -reverse </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
watch_program "$app_pid"

main_up() { window_named Gridora >/dev/null; }
wait_for "the main window" main_up
main=$(window_named Gridora)

# Window geometry: without a window manager the window sits where the program put it, with
# no frame; the menu bar's height is what the window has over its 190-pixel client area.
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X,$Y" = "143,141" ] || fail "main window at $X,$Y instead of 143,141"
[ "$WIDTH" = 487 ] || fail "main window $WIDTH pixels wide instead of 487"
menu=$((HEIGHT - 190))
if [ "$menu" -le 0 ] || [ "$menu" -ge 60 ]; then
  fail "menu bar $menu pixels high"
fi
cx=$X
cy=$((Y + menu))
board_x=$((cx + 16)) # GroupBox2 at client 0,64; button 1 at 16,16 inside it
board_y=$((cy + 64 + 16))

shot() { import -window root "$work/shot.png"; }

# Prints what the screenshot shows on the nine cells, row by row: "." empty, "X" and "O"
# blue marks, "x" and "o" red ones. A cross covers the button's centre; a zero leaves it
# empty inside its ring.
board() {
  shot
  convert "$work/shot.png" -crop "97x97+$board_x+$board_y" +repage -depth 8 txt:- |
    awk -F'[,:() ]+' '
      NR > 1 {
        x = $1; y = $2; r = $3; g = $4; b = $5
        c = int(x / 32); if (c > 2) c = 2
        w = int(y / 32); if (w > 2) w = 2
        lx = x - 32 * c; ly = y - 32 * w
        if (lx < 3 || lx > 29 || ly < 3 || ly > 29) next
        k = 3 * w + c
        mark = 0
        if (b >= 160 && r <= 90 && g <= 90) { blue[k]++; mark = 1 }
        if (r >= 160 && g <= 90 && b <= 90) { red[k]++; mark = 1 }
        if (mark && lx >= 15 && lx <= 17 && ly >= 15 && ly <= 17) centre[k]++
      }
      END {
        s = ""
        for (k = 0; k < 9; k++) {
          if (blue[k] + red[k] == 0) { s = s "."; continue }
          m = centre[k] > 0 ? "X" : "O"
          s = s (red[k] > blue[k] ? tolower(m) : m)
        }
        print s
      }'
}

click_cell() { # k, 1 to 9
  local x y
  read -r x y < <(cell_point "$1")
  xdotool mousemove $((cx + x)) $((cy + y)) click 1
}

count() { # count CHARS TEXT
  local only=${2//[^$1]/}
  echo ${#only}
}

# Activation shows the banner: its teal edge at client 2,30 tells that the program has taken
# the focus and is ready for keys.
xdotool windowfocus --sync "$main"
banner_up() {
  shot
  [ "$(convert "$work/shot.png" -crop "1x1+$((cx + 2))+$((cy + 30))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n1)" = "#008080" ]
}
wait_for "the banner" banner_up
[ "$(board)" = "........." ] || fail "the board starts as $(board)"

# Help > Home page from the keyboard: the opener is given the home page's address, opens
# nothing, and the game goes on. The open menu is a second window named like the main one.
menu_open() { [ "$(windows_named Gridora | wc -l)" -ge 2 ]; }
press_until alt+h 20 menu_open || fail "Alt+H does not open the Help menu"
xdotool key o
menu_closed() { ! menu_open; }
wait_for "the Help menu to close" menu_closed
link_handed_over() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended after opening a link"
  [ -s "$work/opened" ]
}
wait_for "the opener to be started" link_handed_over
[ "$(cat "$work/opened")" = "$home_url" ] ||
  fail "the opener was given '$(cat "$work/opened")', not the home page $home_url"

# A game against the computer, the person on crosses and first to move. The computer's moves
# depend on the clock, so the clicks go to whatever cell is free, and every screenshot is
# checked against the last: marks stay, the click adds a cross, the computer one zero.
order=(5 1 9 3 7 2 4 6 8)
# The clicked cell k shows a cross, and the computer has answered or a message is up.
answered() {
  now=$(board)
  message=$(windows_named Information)
  local plain=${now^^}
  [ "${plain:k-1:1}" = X ] &&
    { [ -n "$message" ] || [ "$(count O "$plain")" = "$(count X "$plain")" ]; }
}
before=.........
message=
while [ -z "$message" ]; do
  k=
  for c in "${order[@]}"; do
    if [ "${before:c-1:1}" = . ]; then
      k=$c
      break
    fi
  done
  [ -n "$k" ] || fail "the board $before is full and no message came up"
  click_cell "$k"
  wait_for "an answer to the click on cell $k" answered
  plain=${now^^}
  for j in $(seq 9); do
    was=${before:j-1:1}
    is=${plain:j-1:1}
    if [ "$j" = "$k" ]; then
      continue
    elif [ "$was" != . ] && [ "$is" != "$was" ]; then
      fail "cell $j changed from $was to $is (board $before, then $now)"
    elif [ "$was" = . ] && [ "$is" = X ]; then
      fail "a cross appeared on cell $j, not the clicked $k (board $now)"
    fi
  done
  new_zeroes=$(($(count O "$plain") - $(count O "$before")))
  [ "$new_zeroes" -le 1 ] || fail "the computer placed $new_zeroes zeroes (board $now)"
  [ -n "$message" ] || [ "$now" = "$plain" ] || fail "red marks during the game (board $now)"
  before=$plain
done
[ "$(echo "$message" | wc -l)" = 1 ] || fail "more than one result message"

# The game's end: a completed line is red and nothing else is; with none, the board is full.
# The winner message is 319 by 103 pixels, the draw message 184 by 93.
lines=("1 2 3" "4 5 6" "7 8 9" "1 4 7" "2 5 8" "3 6 9" "1 5 9" "3 5 7")
final_board() {
  now=$(board)
  local plain=${now^^} line a b c j want
  for line in "${lines[@]}"; do
    read -r a b c <<<"$line"
    if [ "${plain:a-1:1}" != . ] && [ "${plain:a-1:1}" = "${plain:b-1:1}" ] &&
      [ "${plain:b-1:1}" = "${plain:c-1:1}" ]; then
      want=
      for j in $(seq 9); do
        case " $line " in
        *" $j "*) want+=$(tr XO xo <<<"${plain:j-1:1}") ;;
        *) want+=${plain:j-1:1} ;;
        esac
      done
      [ "$now" = "$want" ] && result=win && return 0
    fi
  done
  [ "$(count . "$now")" = 0 ] && [ "$now" = "$plain" ] && result=draw
}
result=
wait_for "a finished board (last seen: $before)" final_board
eval "$(xdotool getwindowgeometry --shell "$message")"
case "$result:${WIDTH}x$HEIGHT" in
win:319x103 | draw:184x93) ;;
*) fail "a $result, board $now, with a message of $WIDTH by $HEIGHT pixels" ;;
esac
echo "The game ended in a $result: $now"

# Enter on the message closes it.
no_message() { [ -z "$(windows_named Information)" ]; }
for _ in 1 2 3; do
  xdotool windowfocus --sync "$message" 2>/dev/null || break
  xdotool key Return
  status=0
  wait_until 3 no_message || status=$?
  [ "$status" -eq 2 ] && fail "$wait_failure after Enter on the result message"
  [ "$status" -eq 0 ] && break
done
no_message || fail "Enter does not close the result message"
[ "$(board)" = "$now" ] || fail "closing the message changed the board to $(board)"

# Ctrl+N starts a new game on an empty board, the person to move.
xdotool windowfocus --sync "$main"
board_empty() { [ "$(board)" = "........." ]; }
press_until ctrl+n 30 board_empty || fail "Ctrl+N leaves the board as $(board)"

# The Close button at client 376,136 (105 by 25) ends the program, with status 0.
xdotool mousemove $((cx + 376 + 52)) $((cy + 136 + 12)) click 1
ended() { program_ended "$app_pid"; }
wait_for "the program to end" ended
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"

# Started without a session bus, the program leaves none behind: a bus daemon that D-Bus
# autolaunched for it would carry this X server's display in its environment.
bus_daemons_here() {
  local pid
  for pid in $(pgrep -x dbus-daemon || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -x "DISPLAY=$DISPLAY" >/dev/null; then
      echo "$pid"
    fi
  done
}
left=$(bus_daemons_here)
if [ -n "$left" ]; then
  kill $left 2>/dev/null || true
  fail "a dbus-daemon ($left) outlives the program"
fi
echo "PASS"
