#!/usr/bin/env bash
# Japanese and Chinese on a system without any face of their script: the real program starts,
# opens its Settings dialog and says nothing; fontconfig's choice shows what it can.
#   usage: cjk_fallback_test.sh PATH-TO-GRIDORA
# Exits 77 (skipped) when the X tools are missing; tools/setup.sh installs them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

exe=$1
need_tools Xvfb xdotool fc-list

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-cjk.XXXXXX")
app_pid=
cleanup() {
  kill_own "$app_pid"
  stop_own_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failure_logs=("$work/app.log")

# Only DejaVu: Latin, Arabic and Hebrew, no ideographs or kana.
mkdir -p "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf
[ -n "$(fc-list : family)" ] || fail "no DejaVu faces: fonts-dejavu-core is missing"
[ -z "$(fc-list :lang=ja family)$(fc-list :lang=zh-cn family)" ] ||
  fail "the trimmed font set still has CJK faces: $(fc-list :lang=ja family)"

start_own_xvfb "$work" || fail "the X server did not start"

windows_up() { # windows_up COUNT: that many of the program's windows are mapped
  [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge "$1" ]
}

for lang in ja_JP.UTF-8 zh_CN.UTF-8; do
  env -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" LANG=$lang \
    "${ends_with_shell[@]}" "$exe" </dev/null >"$work/app.log" 2>&1 &
  app_pid=$!
  watched_pids=("$app_pid")
  wait_for "the main window in $lang" windows_up 1
  main=$(xdotool search --onlyvisible --pid "$app_pid" | head -n1)
  # The second item of the menu bar, Settings, a little right of the first.
  menu_bar=$(($(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p') - 190))
  xdotool mousemove --window "$main" 70 $((menu_bar / 2)) click 1
  wait_for "the Settings dialog in $lang" windows_up 2
  kill_own "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  [ ! -s "$work/app.log" ] || fail "the program said something in $lang"
done
echo "Japanese and Chinese without a face of their script: started, Settings opened, nothing said"
