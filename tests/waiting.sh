# Sourced by the test scripts: waits for a state, never for a fixed pause, and gives up at
# once when a program under test has ended.
#   watch_program PID               a wait ends as soon as this child has exited
#   wait_until SECONDS COMMAND...   runs COMMAND every tenth of a second until it succeeds;
#                                   returns 1 when SECONDS (tenths allowed: 2.5) have passed
#                                   and 2 as soon as a
#                                   watched program has ended, with the reason in
#                                   $wait_failure ("timed out" or "the program ... ended ...")
#   program_ended PID               succeeds when that child has exited (a zombie counts)

watched_pids=()
wait_failure=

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
