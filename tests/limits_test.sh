#!/usr/bin/env bash
# The real program on an X server of its own under a process or memory limit too tight for
# the window system's or the accessibility bridge's threads: one "gridora:" line and exit code
# 1, rather than waiting for good for a thread that never started. So too under a file
# descriptor limit too low for the toolkit's threads and the X connection, rather than a trap
# in GLib or a lost X connection; and where the limit leaves the window enough but a help
# check too few, the help says so and the game goes on.
#   usage: limits_test.sh PATH-TO-GRIDORA [sanitized]
# A process limit binds no one running as root, so as root the program runs as nobody.
# Exits 77 (skipped) when Xvfb is missing; tools/setup.sh installs it.
set -euo pipefail

exe=$1
sanitized=${2:-}
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=own_xvfb.sh
source "$here/own_xvfb.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/gridora-limits.XXXXXX")
chmod 755 "$work"
app=
trap 'kill_own "$app"; [ -z "$app" ] || wait "$app" 2>/dev/null || true; stop_own_xvfb; rm -rf "$work"' EXIT
start_own_xvfb "$work"

as_user=()
runtime="$work/runtime"
mkdir -m 700 "$runtime"
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$runtime"
fi

failures=0
# under PROGRAM ULIMIT-OPTIONS...: becomes the program under the limit (call it in a
# subshell), its output in $work/err, within the time $guard gives (none when empty). The
# limit is set in the program's own process, so no helper of the test counts against it, and
# the descriptors the test was handed are closed first, so that the limit leaves the program
# what it says.
guard=
under() {
  local program=$1
  shift
  cd "$work"
  exec ${guard:+timeout "$guard"} "${as_user[@]}" env -u WAYLAND_DISPLAY -u XAUTHORITY \
    HOME="$work" XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    QT_QPA_PLATFORM=xcb LANGUAGE=en LC_ALL=C.UTF-8 ${logging:+QT_LOGGING_RULES="$logging"} \
    bash -c 'for fd in /proc/$$/fd/*; do
               fd=${fd##*/}; [ "$fd" -gt 2 ] && eval "exec $fd>&-"
             done
             ulimit "$@" && exec "$0"' "$program" "$@" </dev/null >"$work/out" 2>"$work/err"
}

# limited WHAT ULIMIT-OPTIONS...: the program under the limit must end at once with one line,
# the one in $want when that is set.
limited() {
  local what=$1 code=0
  shift
  # The timeout only guards against the hang.
  (guard=60 logging='' under "$exe" "$@") || code=$?
  local err
  err=$(cat "$work/err")
  if [ "$code" != 1 ] || [ "$(wc -l <"$work/err")" != 1 ] ||
    [[ "$err" != "gridora: cannot open a window: "* ]] || [[ -n "${want:-}" && "$err" != "$want" ]]; then
    echo "FAIL: $what: exit code $code (124: it hung), not 1 with one 'gridora:' line${want:+ '$want'}" >&2
    echo "--- stderr"$'\n'"$err" >&2
    failures=$((failures + 1))
  else
    echo "$what: exit code 1, $err"
  fi
}

limited "one process" -u 1
limited "two processes" -u 2
# The sanitizer reserves terabytes of address space up front.
if [ "$sanitized" != sanitized ]; then
  limited "100 MB of address space" -v 100000
fi

# Too few file descriptors for the toolkit to start (GLib traps where a thread's event loop
# gets none), or for its X connection once started (it is dropped where the server hands a
# picture over and no descriptor is left to take it).
for n in 5 7 9; do
  want="gridora: cannot open a window: too few file descriptors (Too many open files; ulimit -n $n)"
  limited "ulimit -n $n" -n "$n"
done
want=

# Enough for the window, too few for checking a help file of the player's own: the help says
# why it could not be checked, and the game goes on with its X connection.
if command -v xdotool >/dev/null; then
  mkdir "$work/app"
  cp "$exe" "$(dirname "$exe")/gridora-help-check" "$work/app/"
  printf '<h1>Help</h1><p>Rewritten by the player.</p>\n' >"$work/app/gridora.hlp"
  chmod -R a+rX "$work/app"
  (logging=gridora.help.info=true under "$work/app/gridora" -n 14) &
  app=$! # the program itself, once under has made the subshell it
  window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }
  alive() { kill -0 "$app" 2>/dev/null; }
  said() { grep -q "Help layout check not started: too few file descriptors" "$work/err"; }
  verdict=
  for _ in $(seq 600); do # a minute at most
    alive || break
    if [ -z "$(window "Gridora Help")" ]; then
      main=$(window Gridora)
      [ -n "$main" ] && xdotool windowfocus "$main" key F1 2>/dev/null
    elif said; then
      verdict=said
      break
    fi
    sleep 0.1
  done
  if [ "$verdict" != said ] || ! alive || grep -q '^gridora:' "$work/err"; then
    echo "FAIL: ulimit -n 14: F1 with a help file of the player's own did not say that it could not be checked, or the game ended" >&2
    echo "--- stderr"$'\n'"$(cat "$work/err")" >&2
    failures=$((failures + 1))
  else
    echo "ulimit -n 14: the help could not be checked, the game runs on"
  fi
  kill_own "$app"
  wait "$app" 2>/dev/null || true
  app=
fi

[ "$failures" = 0 ] || exit 1
echo "all limits ended with one line"
