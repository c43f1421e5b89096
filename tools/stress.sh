#!/usr/bin/env bash
# Runs the built ctest trees again and again on a few cores, optionally with a CPU hog on the
# same cores, and reports how often each test failed. A test that fails once in twenty runs
# on two loaded cores is a failing test.
#   tools/stress.sh [-n RUNS] [-c CORES | --cpus LIST] [--hog] [TREE...]
#     -n RUNS      runs of each tree (default 20)
#     -c CORES     the first CORES of the cores this shell may use (default 2)
#     --cpus LIST  those cores exactly, as taskset takes them (e.g. 2,3)
#     --hog        one busy loop per core on the same cores, for the whole time
#     TREE         built trees (default build build-asan, as `tools/dev test` leaves them)
# Each run is `ctest --parallel <cores>` pinned to the cores, without the Debian package's
# tests (label package: minutes of chroot builds a run); the logs of the failed runs stay in
# ${TMPDIR:-/tmp}/gridora-stress.*, with the list of runs, and the folder goes when no run
# failed. Exits 1 when any run failed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

runs=20
cores=2
cpus=
hog=0
trees=()
while [ $# -gt 0 ]; do
  case "$1" in
  -n) runs=$2; shift 2 ;;
  -c) cores=$2; shift 2 ;;
  --cpus) cpus=$2; shift 2 ;;
  --hog) hog=1; shift ;;
  -h | --help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  -*) echo "stress.sh: unknown option $1" >&2; exit 2 ;;
  *) trees+=("$1"); shift ;;
  esac
done
[ ${#trees[@]} -gt 0 ] || trees=(build build-asan)
for tree in "${trees[@]}"; do
  [ -f "$tree/CTestTestfile.cmake" ] || {
    echo "stress.sh: $tree is not a built tree (tools/dev test builds build and build-asan; name the trees to run otherwise)" >&2
    exit 2
  }
done

# The cores: the given list, or the first N this shell may use.
if [ -z "$cpus" ]; then
  allowed=$(taskset -cp $$ | sed 's/.*: //')
  cpus=$(python3 -c '
import sys
cpus = []
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    cpus += range(int(a), int(b or a) + 1)
if len(cpus) < int(sys.argv[2]):
    sys.exit("stress.sh: only %d cores to run on" % len(cpus))
print(",".join(map(str, cpus[:int(sys.argv[2])])))' "$allowed" "$cores")
fi
cores=$(echo "$cpus" | tr ',' '\n' | python3 -c '
import sys
n = 0
for part in sys.stdin.read().split():
    a, _, b = part.partition("-")
    n += int(b or a) - int(a) + 1
print(n)')

logs=$(mktemp -d "${TMPDIR:-/tmp}/gridora-stress.XXXXXX")
hogs=()
cleanup() {
  local p
  for p in "${hogs[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${hogs[@]}"; do wait "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
trap 'exit 1' INT TERM
if [ "$hog" = 1 ]; then
  for _ in $(seq "$cores"); do
    taskset -c "$cpus" sh -c 'while :; do :; done' &
    hogs+=($!)
  done
fi

echo "stress: ${trees[*]}, $runs runs each, on cores $cpus ($cores), $([ "$hog" = 1 ] && echo "with a CPU hog on them" || echo idle); logs in $logs"
for ((run = 1; run <= runs; run++)); do
  for tree in "${trees[@]}"; do
    name=$(basename "$tree")
    log=$logs/$name.$run.log
    start=${EPOCHREALTIME//[!0-9]/}
    status=0
    taskset -c "$cpus" ctest --test-dir "$tree" --parallel "$cores" --output-on-failure \
      --label-exclude '^package$' </dev/null >"$log" 2>&1 || status=$?
    seconds=$(((${EPOCHREALTIME//[!0-9]/} - start) / 1000000))
    # ctest names each failed test as "<number> - <name> (<how>)" after its summary.
    failed=$(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \(.*\) (\(.*\))$/\1 (\2)/p' "$log")
    echo "$name $run $status $seconds" >>"$logs/runs"
    if [ -n "$failed" ]; then
      echo "$failed" | sed "s/^/$name /" >>"$logs/failures"
    elif [ "$status" -ne 0 ]; then
      echo "$name (ctest exit $status)" >>"$logs/failures"
    fi
    printf '%s run %d: %s, %d s%s\n' "$name" "$run" "$([ "$status" = 0 ] && echo passed || echo FAILED)" \
      "$seconds" "$([ -n "$failed" ] && echo ": $(echo "$failed" | tr '\n' ';' | sed 's/;$//; s/;/; /g')")"
    # Only a failed run's log is kept.
    [ "$status" != 0 ] || rm -f "$log"
  done
done

echo "summary (cores $cpus, $([ "$hog" = 1 ] && echo "CPU hog" || echo idle)):"
bad=0
for tree in "${trees[@]}"; do
  name=$(basename "$tree")
  times=$(awk -v t="$name" '$1 == t { print $4 }' "$logs/runs" | sort -n)
  n=$(echo "$times" | wc -l)
  f=$(awk -v t="$name" '$1 == t && $3 != 0' "$logs/runs" | wc -l)
  # The middle value, or the mean of the two middle ones for an even count.
  median=$(echo "$times" | awk '{ t[NR] = $1 } END {
    if (NR % 2) print t[(NR + 1) / 2]; else print (t[NR / 2] + t[NR / 2 + 1]) / 2 }')
  printf '  %s: %d runs, %d failed; wall time per run %s to %s s, median %s s\n' "$name" "$n" "$f" \
    "$(echo "$times" | head -n1)" "$(echo "$times" | tail -n1)" "$median"
  if [ -s "$logs/failures" ] && grep -q "^$name " "$logs/failures"; then
    bad=1
    grep "^$name " "$logs/failures" | sed "s/^$name //" | sort | uniq -c | sort -rn |
      sed 's/^ */    /; s/^\(    [0-9]*\) /\1 x /'
  else
    echo "    no test failed"
  fi
done
if [ "$bad" = 0 ]; then
  rm -rf "$logs"
else
  echo "the failed runs' logs: $logs"
fi
exit "$bad"
