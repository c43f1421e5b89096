#!/usr/bin/env bash
# The game as a blind player hears it: Debian's Orca screen reader, speaking through
# speech-dispatcher and espeak-ng into ALSA's null device, against the real program on an X
# server with a window manager, a session bus and the accessibility bus of the test's own.
# orca_check.py presses real X keys and reads what Orca says from its debug log.
#   usage: orca_test.sh PATH-TO-GRIDORA LANGUAGE   (LANGUAGE: en, de or ar)
# Exits 77 (skipped) when a tool is missing; tools/setup.sh installs them. Everything started
# here carries a marker in its environment, and the test fails if anything so marked outlives
# it.
set -euo pipefail

exe=$1
language=${2:-en}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/script_support.sh"
source "$here/marked_processes.sh"
python=/usr/bin/python3 # Debian's: Orca and pyatspi live there
launcher=/usr/libexec/at-spi-bus-launcher
espeak_module=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
need_tools Xvfb openbox xprop xdotool dbus-daemon dbus-send "$launcher" speech-dispatcher \
  "$espeak_module" orca "$python"

# Orca will not start while another Orca of the same user runs, wherever it runs (another
# test tree, another checkout's tests), so every run of this test takes one lock in turn.
exec 9>"/tmp/gridora-orca-test-$(id -u).lock"
echo "waiting for the Orca lock (another tree's or checkout's Orca test may hold it)"
asked=$(now_us)
if ! flock -w 400 9; then
  echo "FAIL: another Orca test held the lock for 400 s" >&2
  exit 1
fi
echo "got the Orca lock after $((($(now_us) - asked) / 1000000)) s"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "FAIL: an Orca of this user is already running; Orca will not start a second one" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-orca.XXXXXX")
mark_processes GRIDORA_ORCA_TEST

cleanup() {
  end_marked
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Orca's and speech-dispatcher's own logs run to megabytes; the game's and the servers'
# messages are the telling ones.
failure_logs=("$work"/{xvfb,dbus,openbox,launcher,speechd-out,orca-out,app}.log)
failure_log_lines=30
nonempty() { [ -s "$1" ]; }

# A home of its own: Orca's and speech-dispatcher's settings, sockets and caches stay here,
# and no speech-dispatcher of the user's is met or left behind.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset PYTHONPATH PYTHONHOME PYTHONSTARTUP VIRTUAL_ENV SPEECHD_ADDRESS XDG_SESSION_TYPE \
  WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# The game on this test's X server, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
case "$language" in
en) export LANG=C.UTF-8 LC_ALL=C.UTF-8 && unset LANGUAGE ;;
*) export LANG=C.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=$language ;;
esac

# speech-dispatcher with espeak-ng alone, its sound into ALSA's null device.
speechd=$work/speechd
mkdir -p "$speechd/modules"
cat >"$speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "$language"
CONF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/modules/" 2>/dev/null || : >"$speechd/modules/espeak-ng.conf"
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
mkdir -p "$(dirname "$socket")"
export SPEECHD_ADDRESS=unix_socket:$socket
speechd_up() { [ -S "$socket" ]; }

# Orca writes its debug log through a buffered file; its customisations hook, run once its
# settings are loaded, turns that file line-buffered so every spoken line is there at once.
prefs=$XDG_DATA_HOME/orca
cat >"$prefs/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
PY

# The session (X server, window manager, buses), speech and Orca started, then the game played
# and heard. Returns the check's status.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
a11y_bus() { # asks without starting a second launcher through the bus's activation
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep 'boolean true' >/dev/null
}
speechd_pid=
spoken_game() {
  start_own_xvfb "$work" || fail "the X server did not start"
  pids+=("$own_xvfb_pid")

  # A session bus of our own: never the user's, never one autolaunched behind our back.
  "${ends_with_shell[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
    >"$work/dbus.log" 2>&1 </dev/null &
  pids+=($!)
  wait_for "the session bus" nonempty "$work/bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  unset AT_SPI_BUS_ADDRESS

  # Without a window manager no window is ever activated, and Orca follows the active window.
  openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "the window manager" wm_running

  "$launcher" --launch-immediately </dev/null >"$work/launcher.log" 2>&1 &
  pids+=($!)
  wait_for "the accessibility bus" a11y_bus

  rm -f "$socket" "$work/speechd.pid"
  speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --socket-path "$socket" \
    --pid-file "$work/speechd.pid" </dev/null >"$work/speechd-out.log" 2>&1 &
  speechd_pid=$!
  pids+=($!)
  wait_for "speech-dispatcher" speechd_up
  orca --user-prefs "$prefs" --debug --debug-file "$work/orca.log" </dev/null \
    >"$work/orca-out.log" 2>&1 &
  pids+=($!)
  "$python" "$here/orca_check.py" "$exe" "$language" "$work" "$!"
}

# Debian 12's speech-dispatcher (0.11.4) can crash when speech is cancelled just as an
# utterance ends, a race mended upstream in 0.12; Orca then answers no key and the check
# fails through no fault of the game. Only then the check runs again, in a session started
# anew once everything of the last one has ended.
speechd_signal=
speechd_crashed() {
  local status=0
  program_ended "$speechd_pid" || return 1
  wait "$speechd_pid" 2>/dev/null || status=$?
  speechd_signal=$((status - 128))
  [ "$status" -gt 128 ]
}
for attempt in 1 2 3; do
  spoken_game && break
  speechd_crashed || fail "the spoken game check failed"
  [ "$attempt" -lt 3 ] || fail "the spoken game check failed; speech-dispatcher crashed in each of 3 runs"
  echo "speech-dispatcher died of signal $speechd_signal during the check (its race on a cancel); running the check again"
  end_marked
  wait_until 10 nothing_marked || fail "processes of the last run left: $(named "$(marked)")"
  mkdir "$work/attempt-$attempt"
  mv "$work"/*.log "$work/attempt-$attempt/"
done

stop_all || fail "processes left running: $(named "$(marked)")"
echo "PASS: nothing left running"
