#!/usr/bin/env bash
# The real program on an X server of its own under a process or memory limit too tight for
# the window system's or the accessibility bridge's threads: one "gridora:" line and exit code
# 1, rather than waiting for good for a thread that never started.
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
trap 'stop_own_xvfb; rm -rf "$work"' EXIT
start_own_xvfb "$work"

as_user=()
runtime="$work/runtime"
mkdir -m 700 "$runtime"
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$runtime"
fi

failures=0
# limited WHAT ULIMIT-OPTIONS...: the program under the limit must end at once with one line.
limited() {
  local what=$1 code=0
  shift
  # The limit is set in the program's own process, so no helper of the test counts against it;
  # the timeout only guards against the hang.
  (cd "$work" && exec timeout 60 "${as_user[@]}" env -u WAYLAND_DISPLAY -u XAUTHORITY \
    HOME="$work" XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    QT_QPA_PLATFORM=xcb LANGUAGE=en LC_ALL=C.UTF-8 \
    bash -c 'ulimit "$@" && exec "$0"' "$exe" "$@") </dev/null >"$work/out" 2>"$work/err" ||
    code=$?
  local err
  err=$(cat "$work/err")
  if [ "$code" != 1 ] || [ "$(wc -l <"$work/err")" != 1 ] ||
    [[ "$err" != "gridora: cannot open a window: "* ]]; then
    echo "FAIL: $what: exit code $code (124: it hung), not 1 with one 'gridora:' line" >&2
    echo "--- stderr"$'\n'"$err" >&2
    failures=$((failures + 1))
  fi
}

limited "one process" -u 1
limited "two processes" -u 2
# The sanitizer reserves terabytes of address space up front.
if [ "$sanitized" != sanitized ]; then
  limited "100 MB of address space" -v 100000
fi

[ "$failures" = 0 ] || exit 1
echo "all limits ended with one line"
