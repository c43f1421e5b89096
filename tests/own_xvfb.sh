# Sourced by the scripts that run a program on an X server of their own, without a window
# manager.
#   start_own_xvfb WORK [Xvfb options...]
#                         starts Xvfb (screen $own_xvfb_screen, default 1024x768x24) on a
#                         free display, waits (about 20 s at most) until it
#                         accepts clients and exports DISPLAY; on failure prints Xvfb's log
#                         and returns 1
#   stop_own_xvfb         ends it; safe to call more than once
#   kill_own [-SIGNAL] PID...
#                         signals processes this shell started, while they are its children
#   "${ends_with_shell[@]}" PROGRAM [ARGS...] &
#                         starts PROGRAM so that it is killed as soon as this shell ends,
#                         also when the shell is killed outright (a test's timeout) and its
#                         clean-up never runs
# The server runs with -noreset: without it, it resets whenever its last client leaves, and a
# short-lived xdotool poller leaving while the program under test is still connecting drops
# the program's half-made connection.

# Signals processes this shell started, while they are still its children: once one has
# ended and been reaped, its number goes to any new process, and on a busy machine the numbers
# come round within a minute: a stale number would signal another test's process.
#   kill_own [-SIGNAL] PID...
kill_own() {
  local signal=-TERM pid stat parent
  case ${1-} in -*) signal=$1 && shift ;; esac
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    read -r _ parent _ <<<"${stat##*) }" # the fields after the name: state, parent, ...
    if [ "$parent" = "$BASHPID" ]; then
      kill "$signal" "$pid" 2>/dev/null || true
    fi
  done
}

# A parent-death signal: the kernel sends it when the shell that started the program ends.
# With it a server never outlives its test holding the test's files or ctest's output pipe.
# shellcheck disable=SC2034 # for the scripts that source this
ends_with_shell=(setpriv --pdeathsig KILL --)

own_xvfb_pid=
own_xvfb_screen=${own_xvfb_screen:-1024x768x24}

start_own_xvfb() {
  local work=$1
  shift
  # Xvfb picks a free display itself and writes its number once it accepts clients. The file
  # of an earlier server in the same folder goes first: the new one may not have emptied it
  # yet when it is first looked at.
  rm -f "$work/display"
  # TERM rather than KILL, so that the server still removes its lock file and socket.
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -screen 0 "$own_xvfb_screen" -nolisten tcp -noreset \
    "$@" 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
  own_xvfb_pid=$!
  for _ in $(seq 200); do
    local number
    number=$(head -n1 "$work/display" 2>/dev/null || true)
    if [[ "$number" =~ ^[0-9]+$ ]]; then
      DISPLAY=":$number"
      export DISPLAY
      unset XAUTHORITY
      return 0
    fi
    kill -0 "$own_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  return 1
}

stop_own_xvfb() {
  if [ -n "$own_xvfb_pid" ]; then
    kill_own "$own_xvfb_pid"
    wait "$own_xvfb_pid" 2>/dev/null || true
    own_xvfb_pid=
  fi
}
