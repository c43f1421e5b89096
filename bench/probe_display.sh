# Sourced by the probe benchmarks: the programs a probe times, checked as built, and an Xvfb of
# the benchmark's own with no window manager and no session bus, removed at exit.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/script_support.sh"

# need_built NAME FILE...: ends the benchmark, named, when a file is not an executable.
need_built() {
  local name=$1 f
  shift
  for f in "$@"; do
    [ -x "$f" ] || { echo "$name: $f is not built" >&2; exit 1; }
  done
}

# start_probe_display: the X server, a runtime folder and the environment both programs share.
start_probe_display() {
  need_tools Xvfb
  probe_work=$(mktemp -d)
  trap 'stop_own_xvfb; rm -rf "$probe_work"' EXIT
  # -br gives the black root the probes tell unpainted windows by.
  own_xvfb_screen=1280x1024x24
  start_own_xvfb "$probe_work" -br || fail "the X server did not start"
  own_runtime_dir "$probe_work"
  # Neither program has a session bus: without one the game starts none, and a plain Qt
  # program would otherwise autolaunch one (dbus-x11) and pay for it.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  export QT_QPA_PLATFORM=xcb
  unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_LOGGING_RULES
}
