#!/usr/bin/env bash
# The real program's command line and its start without a window system: what it prints, where,
# and its exit code.
#   usage: command_line_test.sh PATH-TO-GRIDORA VERSION LANGUAGE...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"
exe=$1
version=$2
shift 2
languages=("$@")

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

# In the user's language where the terminal takes UTF-8, whether or not the locale is generated
# here; the refused option byte for byte, whatever its encoding.
english_usage="Usage: gridora [OPTION]"
for language in "${languages[@]}"; do
  if run "--help in $language" 0 LANG="$language.UTF-8" -- --help; then
    first=$(printf '%s\n' "$out" | head -n1)
    [ "$first" != "$english_usage" ] && [[ "$first" == *"gridora"* ]] &&
      [[ "$out" == *"--version"* ]] && [ -z "$err" ] ||
      fail_later "--help in $language: not the translated usage on stdout alone ($first)"
  fi
  if run "an unknown option in $language" 2 LANG="$language.UTF-8" -- $'--b\xffd'; then
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 2 ] &&
      [[ "$(printf '%s\n' "$err" | head -n1)" == "gridora: "*$'--b\xffd'* ]] &&
      [[ "$(printf '%s\n' "$err" | sed -n 2p)" == *"gridora --help"* ]] &&
      [[ "$err" != *"unknown option"* ]] && [ -z "$out" ] ||
      fail_later "an unknown option in $language: not two translated lines naming it: $err"
  fi
done
if run "--help in German" 0 LANG=de_DE.UTF-8 -- --help; then
  [ "$(printf '%s\n' "$out" | head -n1)" = "Aufruf: gridora [OPTION]" ] ||
    fail_later "--help in German: not 'Aufruf: gridora [OPTION]'"
fi
if run "an unknown option in French" 2 LANG=fr_FR.UTF-8 -- --bogus; then
  [ "$err" = $'gridora: option inconnue \u00ab\u00a0--bogus\u00a0\u00bb\nSaisissez \u00ab\u00a0gridora --help\u00a0\u00bb pour plus d\u2019informations.' ] ||
    fail_later "an unknown option in French: $err"
fi
for how in "LANG=de_DE" "LANG=de_DE.ISO-8859-1" "LC_ALL=C LANGUAGE=de" "LANG=en_GB.UTF-8"; do
  # shellcheck disable=SC2086 # the assignments are words
  if run "--help with $how" 0 $how -- --help; then
    [ "$(printf '%s\n' "$out" | head -n1)" = "$english_usage" ] ||
      fail_later "--help with $how: not in English"
  fi
done

# A failed or closed output is said in one line and fails, as coreutils do.
lost_output() { # NAME WANT-LINE REDIRECTION ARGS...
  local name=$1 want=$2 redirection=$3 code=0
  shift 3
  case $redirection in
  full) env LANG=C "$exe" "$@" </dev/null >/dev/full 2>"$work/err" || code=$? ;;
  closed) env LANG=C "$exe" "$@" </dev/null >&- 2>"$work/err" || code=$? ;;
  esac
  err=$(cat "$work/err")
  [ "$code" = 1 ] && [ "$err" = "$want" ] || fail_later "$name: exit code $code, said '$err'"
}
for arg in --version --help; do
  lost_output "$arg >/dev/full" "gridora: write error: No space left on device" full "$arg"
  lost_output "$arg >&-" "gridora: write error: Bad file descriptor" closed "$arg"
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
# The reason is Qt's warnings and errors, never its debug lines (here the plugin loader's).
if run "plugin loading debugged" 1 QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=nonexistent --; then
  [ "$err" = 'gridora: cannot open a window: Could not find the Qt platform plugin "nonexistent" in ""' ] ||
    fail_later "plugin loading debugged: not the one line with the plugin warning alone"
fi

# Qt's own options, with their values, and other arguments are taken and ignored: the program
# goes on to open its window (and here finds none; were -platform handed to Qt, it would start
# offscreen).
no_window "-session as a session manager restores" QT_QPA_PLATFORM=nonexistent -- -session 10d2a3f4e5b6c7000123
no_window "--session=" QT_QPA_PLATFORM=nonexistent -- --session=10d2a3f4e5b6c7000123
no_window "-platform is not handed on" QT_QPA_PLATFORM=nonexistent -- -platform offscreen
no_window "-style and -reverse" QT_QPA_PLATFORM=nonexistent -- -style Fusion -reverse
no_window "a file name" QT_QPA_PLATFORM=nonexistent -- game.txt
no_window "options after --" QT_QPA_PLATFORM=nonexistent -- -- --bogus

# Scales and font DPI out of range: named in one line, before any window system is tried, and
# left out; usable ones pass unremarked.
setting() { # NAME WARNED ASSIGNMENT
  local name=$1 warned=$2 assignment=$3 variable=${3%%=*} what instead
  case $variable in
  QT_SCALE_FACTOR) what="a number from 0.25 to 8" instead=scale ;;
  QT_SCREEN_SCALE_FACTORS) what="a list of numbers from 0.25 to 8" instead=scales ;;
  QT_FONT_DPI) what="a whole number from 24 to 960" instead=DPI ;;
  esac
  if run "$name" 1 QT_QPA_PLATFORM=nonexistent "$assignment" --; then
    local first last
    first=$(printf '%s\n' "$err" | head -n1)
    last=$(printf '%s\n' "$err" | tail -n +2)
    if [ "$warned" = yes ]; then
      [ "$first" = "gridora: $assignment is not $what; using the default $instead" ] &&
        one_line "$last" && [[ "$last" == "gridora: cannot open a window: "?* ]] ||
        fail_later "$name: not the one line naming $assignment, then the reason"
    else
      one_line "$err" && [[ "$err" == "gridora: cannot open a window: "?* ]] ||
        fail_later "$name: $assignment was remarked on"
    fi
  fi
}
setting "scale 0.001" yes QT_SCALE_FACTOR=0.001
setting "scale 1000" yes QT_SCALE_FACTOR=1000
setting "scale 1e300" yes QT_SCALE_FACTOR=1e300
setting "scale 0.25" no QT_SCALE_FACTOR=0.25
setting "scale 8" no QT_SCALE_FACTOR=8
setting "scale 2 and blanks, as Qt reads it" no "QT_SCALE_FACTOR=2 $(printf '\t') "
setting "screen factor 0.0001" yes QT_SCREEN_SCALE_FACTORS=0.0001
setting "named screen factor 9" yes "QT_SCREEN_SCALE_FACTORS=DP-1=1.5;HDMI-1=9"
setting "screen factor not a number" yes "QT_SCREEN_SCALE_FACTORS=1;nan"
setting "screen name without a factor" yes "QT_SCREEN_SCALE_FACTORS=DP-1="
setting "screen factors in range" no "QT_SCREEN_SCALE_FACTORS=DP-1=1.5;HDMI-1=2;"
setting "screen factors in order" no "QT_SCREEN_SCALE_FACTORS=0.25;8"
setting "DPI 10000" yes QT_FONT_DPI=10000
setting "DPI 23" yes QT_FONT_DPI=23
setting "DPI 96.5" yes QT_FONT_DPI=96.5
setting "DPI -96" yes QT_FONT_DPI=-96
setting "DPI 24" no QT_FONT_DPI=24
setting "DPI 960" no QT_FONT_DPI=960

finish
echo "command line OK"
