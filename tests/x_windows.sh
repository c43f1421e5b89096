# shellcheck shell=bash
# Sourced by the scripts that drive the real program on an X server through xdotool: its
# windows found by title, and where a board cell lies in the main window.
#   windows_named TITLE    the program's visible windows with this title, one a line (a
#                          search by class also finds the open menu's window, which a search
#                          by name misses: it is a second window named like the main one)
#   window_named TITLE     the first of them; fails when there is none
#   cell_point K [WIDTH]   the centre of board cell K (1 to 9, row by row from the top left)
#                          as "X Y" in the client area under the menu bar; with the window's
#                          WIDTH, mirrored for a right-to-left language, where cell 1 is at
#                          the top right
# The board box stands at 0,64 of the client area, its first cell at 16,16 inside it, the
# cells 32 pixels apart and wide.

windows_named() {
  local w
  for w in $(xdotool search --onlyvisible --class gridora 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
      echo "$w"
    fi
  done
}

window_named() {
  local found
  found=$(windows_named "$1" | head -n1)
  [ -n "$found" ] && echo "$found"
}

cell_point() {
  local column=$((($1 - 1) % 3)) row=$((($1 - 1) / 3)) x
  x=$((16 + 32 * column + 16))
  [ -z "${2-}" ] || x=$(($2 - x))
  echo "$x $((64 + 16 + 32 * row + 16))"
}
