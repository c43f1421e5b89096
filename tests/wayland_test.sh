#!/usr/bin/env bash
# Runs the Wayland window test on weston's headless backend, started here with a runtime folder
# and socket of its own and no X server in reach; weston is stopped at the end.
#   usage: wayland_test.sh PATH-TO-wayland_test
# Exits 77 (skipped) when weston is missing; tools/setup.sh installs it and qt6-wayland.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"
test_exe=$1
need_tools weston

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-wayland.XXXXXX")
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    # weston and the helper clients it launched (panel, keyboard) share its process group.
    kill -- "-$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/weston.log")
own_runtime_dir "$work"
socket=gridora-test-$$
unset DISPLAY XAUTHORITY
setsid "${ends_with_shell[@]}" weston --backend=headless-backend.so --socket="$socket" --shell=desktop-shell.so --no-config \
  --idle-time=0 --width=1024 --height=768 </dev/null >"$work/weston.log" 2>&1 &
weston_pid=$!
watch_program "$weston_pid"
socket_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
wait_until 20 socket_up || fail "weston did not start: $wait_failure"

# The widgets draw into shared memory; Qt's EGL buffer integration, which it would only probe,
# stays out (the headless compositor has no GPU, and Mesa's driver, unloaded at exit, leaves
# allocations behind that the leak checker cannot name).
status=0
env -u QT_SCALE_FACTOR -u QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$test_exe" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- weston" >&2
  cat "$work/weston.log" >&2
fi
exit "$status"
