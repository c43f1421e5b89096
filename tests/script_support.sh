# shellcheck shell=bash
# Sourced by the test scripts: how a check fails, which tools it needs, waiting for a state
# (never for a fixed pause), and the X server of the test's own.
#   need_tools TOOL...              exits 77 (skipped) naming the first that is missing;
#                                   tools/setup.sh installs them all
#   fail MESSAGE                    "FAIL: MESSAGE" first, then the logs, and exit 1
#   fail_later MESSAGE              the same without the exit; finish then exits 1
#   finish                          exits 1 when anything failed_later
#     failure_logs=(FILE...)        the logs shown after a failure, each when not empty
#                                   (a pattern such as "$work/*.log" is expanded then);
#     failure_log_lines=N           only their last N lines (default: whole)
#   watch_program PID               a wait ends as soon as this child has exited
#   wait_until SECONDS COMMAND...   runs COMMAND every tenth of a second until it succeeds;
#                                   returns 1 when SECONDS (tenths allowed: 2.5) have passed
#                                   and 2 as soon as a watched program has ended, with the
#                                   reason in $wait_failure ("timed out" or "the program ...")
#   wait_for WHAT COMMAND...        wait_until, failing the test with the reason; a hang guard
#                                   of $wait_seconds (default 30, room for the sanitizer build
#                                   on loaded cores)
#   check_wait WHAT COMMAND...      the same with fail_later: returns 1, the test goes on
#   program_ended PID               succeeds when that child has exited (a zombie counts)
#   own_runtime_dir FOLDER          exports XDG_RUNTIME_DIR as FOLDER/runtime, mode 0700
#   start_own_xvfb, stop_own_xvfb, kill_own
#                                   from own_xvfb.sh
#   windows_named, window_named, cell_point
#                                   from x_windows.sh
# A command that fails outside any test of it ends the script (set -e); it says which, where
# a bare exit would leave the test's output empty.
script_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$script_support_dir/own_xvfb.sh"
source "$script_support_dir/x_windows.sh"
set -o errtrace
say_failed_command() { # STATUS LINE COMMAND; a subshell's failure ends only the subshell
  [ "$BASHPID" = $$ ] || return 0
  echo "FAIL: $(basename "$0") line $2: \"$3\" failed (status $1)" >&2
}
trap 'say_failed_command $? "$LINENO" "$BASH_COMMAND"' ERR

failure_logs=()
failure_log_lines=
failures=0
watched_pids=()
wait_failure=
wait_seconds=30

need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

show_failure_logs() {
  local pattern log IFS=$'\n'
  for pattern in "${failure_logs[@]}"; do
    # shellcheck disable=SC2086 # a pattern, split at new lines only
    for log in $pattern; do
      [ -s "$log" ] || continue
      if [ -n "$failure_log_lines" ]; then
        echo "--- $(basename "$log") (last $failure_log_lines lines)" >&2
        tail -n "$failure_log_lines" "$log" >&2
      else
        echo "--- $(basename "$log")" >&2
        cat "$log" >&2
      fi
    done
  done
}

fail_later() {
  echo "FAIL: $*" >&2
  show_failure_logs
  failures=$((failures + 1))
}

fail() {
  echo "FAIL: $*" >&2
  show_failure_logs
  exit 1
}

finish() { [ "$failures" -eq 0 ] || exit 1; }

watch_program() { watched_pids+=("$1"); }

program_ended() {
  local state
  kill -0 "$1" 2>/dev/null || return 0
  state=$(sed -n 's/^[0-9]* (.*) \([A-Z]\) .*/\1/p' "/proc/$1/stat" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

wait_until() {
  local seconds=$1 pid status whole tenths
  shift
  whole=${seconds%.*}
  tenths=0
  [ "$whole" = "$seconds" ] || tenths=${seconds#*.}
  local end=$(($(now_us) + ${whole:-0} * 1000000 + ${tenths:0:1} * 100000))
  wait_failure=
  while :; do
    "$@" && return 0
    for pid in "${watched_pids[@]}"; do
      if program_ended "$pid"; then
        # The state may be the end itself, or have come just before it.
        "$@" && return 0
        status=0
        wait "$pid" 2>/dev/null || status=$?
        wait_failure="the program under test (pid $pid) ended with status $status"
        return 2
      fi
    done
    if [ "$(now_us)" -ge "$end" ]; then
      wait_failure="timed out after $seconds s"
      return 1
    fi
    sleep 0.1
  done
}

wait_for() {
  local what=$1
  shift
  wait_until "$wait_seconds" "$@" || fail "$wait_failure while waiting for $what"
}

check_wait() {
  local what=$1
  shift
  wait_until "$wait_seconds" "$@" || { fail_later "$wait_failure while waiting for $what"; return 1; }
}

own_runtime_dir() {
  mkdir -p "$1/runtime"
  chmod 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime
}
