# Sourced by the scripts that start buses, registries and readers whose own children are not
# the script's: every process started after mark_processes carries a marker in its
# environment, so whatever outlives the script can be found and ended.
#   mark_processes NAME   exports NAME=<unique value> for everything started from here on
#   marked                the pids of the processes that carry the marker
#   stop_all              ends the processes in the array pids, last started first, and waits
#                         (about 10 s at most) until no marked process is left; 1 if some are
#   end_marked            stop_all, then kills whatever marked process is left
#   nothing_marked        succeeds when no marked process is left
#   named "PIDS"          the pids, each with its process name

pids=()
marker=

mark_processes() {
  marker="$1=$$.$RANDOM"
  export "${marker?}"
}

marked() {
  local p
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = $$ ] && continue
    if { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -x "$marker" >/dev/null; then
      echo "${p#/proc/}"
    fi
  done
}

nothing_marked() { [ -z "$(marked)" ]; }

# The processes given by number, each with its name: what was left is what needs finding.
named() {
  local p
  for p in $1; do
    printf '%s (%s) ' "$p" "$(cat "/proc/$p/comm" 2>/dev/null || echo ended)"
  done
}

stop_all() {
  local p i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill_own "${pids[i]}"
  done
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null || true
  done
  pids=()
  for _ in $(seq 100); do
    [ -z "$(marked)" ] && return 0
    sleep 0.1
  done
  return 1
}

end_marked() {
  stop_all || true
  local left
  left=$(marked)
  if [ -n "$left" ]; then
    # shellcheck disable=SC2086 # one pid a word
    kill -9 $left 2>/dev/null || true
  fi
}
