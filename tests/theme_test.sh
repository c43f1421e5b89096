#!/usr/bin/env bash
# The windows under a dark desktop theme, Adwaita:dark through Qt's GTK 3 platform theme, on
# an X server of our own (the theme needs X): they must match the plain desktop's pictures.
#   usage: theme_test.sh PATH-TO-reference_shots_test
# Exits 77 (skipped) when Xvfb is missing; tools/setup.sh installs it and the theme.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

shots=$1
need_tools Xvfb

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-theme.XXXXXX")
cleanup() {
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/xvfb.log")
start_own_xvfb "$work" || fail "the X server did not start"

mkdir -m 700 "$work/runtime"
# GTK's accessibility bridge stays out (NO_AT_BRIDGE): it has nothing to do with the colours,
# and what it allocates at start-up it keeps to the end, which the leak checker reports.
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
  XDG_RUNTIME_DIR="$work/runtime" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
  NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark GRIDORA_DARK_THEME=1 \
  "$shots"
