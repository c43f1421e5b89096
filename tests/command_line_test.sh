#!/usr/bin/env bash
# The real program's command line and its start without a window system: what it prints, where,
# and its exit code.
#   usage: command_line_test.sh PATH-TO-GRIDORA VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"
exe=$1
version=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-cmdline.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failure_logs=("$work/out" "$work/err")

# A display number with no X server behind it.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# run NAME WANT-CODE ENV-ASSIGNMENTS... -- ARGS...: runs the program with nothing of the
# caller's window system and the given environment.
run() {
  local name=$1 want=$2
  shift 2
  local envs=()
  while [ "$1" != -- ]; do
    envs+=("$1")
    shift
  done
  shift
  local code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    "${envs[@]}" timeout 60 "$exe" "$@" </dev/null >"$work/out" 2>"$work/err" || code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  if [ "$code" != "$want" ]; then
    fail_later "$name: exit code $code, not $want"
    return 1
  fi
}
one_line() { [ -n "$1" ] && [ "$(printf '%s\n' "$1" | wc -l)" -eq 1 ]; }

# Help and version: stdout, nothing on stderr, exit 0, whatever the window system.
for arg in --help -h; do
  if run "$arg" 0 -- "$arg"; then
    [[ "$out" == "Usage: gridora "* ]] && [[ "$out" == *"--version"* ]] && [ -z "$err" ] ||
      fail_later "$arg: not the usage on stdout alone"
  fi
done
for arg in --version -v; do
  if run "$arg" 0 -- "$arg"; then
    [ "$out" = "gridora $version" ] && [ -z "$err" ] || fail_later "$arg: not 'gridora $version'"
  fi
done
run "help before a bad option" 0 -- --help --bogus || true

# An unknown option: named on stderr with a hint, exit 2, before any window system is tried.
for arg in --bogus -x --help=all -reverse=yes -sessionx; do
  if run "$arg" 2 -- "$arg"; then
    [ "$(printf '%s\n' "$err" | head -n1)" = "gridora: unknown option '$arg'" ] &&
      [[ "$(printf '%s\n' "$err" | sed -n 2p)" == *"gridora --help"* ]] &&
      [ "$(printf '%s\n' "$err" | wc -l)" -eq 2 ] && [ -z "$out" ] ||
      fail_later "$arg: not one line naming it and a hint"
  fi
done

# No window system at all: one line with the reason, exit 1, no abort.
no_window() { # NAME ENV... -- ARGS...
  local name=$1
  shift
  if run "$name" 1 "$@"; then
    one_line "$err" && [[ "$err" == "gridora: cannot open a window: "?* ]] ||
      fail_later "$name: not one line with the reason"
  fi
}
no_window "no display" --
no_window "a display nobody answers" DISPLAY=":$free_display" --
no_window "a missing platform plugin" QT_QPA_PLATFORM=nonexistent --
no_window "a Wayland compositor that is not there" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gridora-none --
no_window "a Wayland session, neither Wayland nor X there" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=gridora-none --

# Qt's own options, with their values, and other arguments are taken and ignored: the program
# goes on to open its window (and here finds none; were -platform handed to Qt, it would start
# offscreen).
no_window "-session as a session manager restores" QT_QPA_PLATFORM=nonexistent -- -session 10d2a3f4e5b6c7000123
no_window "--session=" QT_QPA_PLATFORM=nonexistent -- --session=10d2a3f4e5b6c7000123
no_window "-platform is not handed on" QT_QPA_PLATFORM=nonexistent -- -platform offscreen
no_window "-style and -reverse" QT_QPA_PLATFORM=nonexistent -- -style Fusion -reverse
no_window "a file name" QT_QPA_PLATFORM=nonexistent -- game.txt
no_window "options after --" QT_QPA_PLATFORM=nonexistent -- -- --bogus

finish
echo "command line OK"
