#!/usr/bin/env bash
# The real program as a screen reader meets it: an X server, a D-Bus session and the AT-SPI
# registry of the test's own, then atspi_check.py reads the accessibility tree and plays.
#   usage: atspi_test.sh PATH-TO-GRIDORA
# Exits 77 (skipped) when a tool is missing; tools/setup.sh installs them. Everything started
# here carries a marker in its environment, and the test fails if anything so marked outlives
# it.
set -euo pipefail

exe=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/script_support.sh"
source "$here/marked_processes.sh"
python=/usr/bin/python3 # Debian's, which has pyatspi
launcher=/usr/libexec/at-spi-bus-launcher
need_tools Xvfb xdotool dbus-daemon "$launcher" "$python"
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi (python3-pyatspi) is not installed"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-atspi.XXXXXX")
mark_processes GRIDORA_ATSPI_TEST

cleanup() {
  end_marked
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/*.log")
nonempty() { [ -s "$1" ]; }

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

# The accessibility bus and, on it, the registry.
"${ends_with_shell[@]}" "$launcher" --launch-immediately </dev/null >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_bus() { # asks without starting a second launcher through the bus's activation
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep 'boolean true' >/dev/null
}
wait_for "the accessibility bus" a11y_bus

# The check starts the program itself, once the registry knows its event listeners: Qt's
# bridge reads the registered listeners when it starts and hears of later ones only by a
# signal it subscribes to afterwards, so one registered in between would never be seen.
"$python" "$here/atspi_check.py" "$work/app.log" \
  env -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C LANG=C \
  "$exe" </dev/null >"$work/check.log" 2>&1 || fail "the accessibility check failed"
cat "$work/check.log"

stop_all || fail "processes left running: $(marked | tr '\n' ' ')"
echo "PASS: nothing left running"
