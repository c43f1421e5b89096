#!/usr/bin/env bash
# Runs every benchmark against a built tree and sums them up in one table: the engine's
# (Google Benchmark), then start-up, peak memory and click-to-reply on a private Xvfb, key to
# first frame there, then the window's time to show a help file.
#   bench/run_all.sh BUILD_DIR
# GRIDORA_BENCH_RUNS sets the start-up rounds (default 40, each one start of each program). With
# GRIDORA_BENCH_STRICT=1 a missed target fails the run; by default it is only reported, as
# start-up times move with the machine's load.
set -euo pipefail

build=${1:?usage: bench/run_all.sh BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
runs=${GRIDORA_BENCH_RUNS:-40}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "== Engine"
"$build/bench/gridora_engine_bench" --benchmark_out="$out/engine.json" \
  --benchmark_out_format=json
echo
echo "== Start-up against the minimal Qt program, and click-to-reply"
bash "$here/startup_bench.sh" "$build" --runs "$runs" --dialog-launches 15 --click-launches 3 \
  --clicks 10 |
  tee "$out/startup.txt"

echo
echo "== Key to first frame against a plain Qt program answering the same keys"
bash "$here/key_bench.sh" "$build" --runs "${GRIDORA_KEY_BENCH_RUNS:-30}" | tee "$out/keys.txt"

echo
echo "== The window's time to show a help file that is not a shipped one (offscreen)"
"$build/bench/gridora_help_show_bench" "${GRIDORA_HELP_BENCH_ROUNDS:-20}" | tee "$out/help.txt"

# One line per benchmark: name, time, unit, games (the walk's counter, else empty).
awk '
  /"benchmarks": \[/ { on = 1 }
  !on { next }
  /"name":/ { gsub(/[",]/, "", $2); name = $2; games = "" }
  /"real_time":/ { gsub(/,/, "", $2); t = $2 }
  /"time_unit":/ { gsub(/[",]/, "", $2); unit = $2 }
  /"games":/ { gsub(/,/, "", $2); games = $2 }
  /^    }/ && name != "" { printf "%s %s %s %s\n", name, t, unit, games; name = "" }
' "$out/engine.json" >"$out/engine.txt"

result() { awk -v k="$1" '$1 == "result" && $2 == k { $1 = ""; $2 = ""; print substr($0, 3) }' "$out/startup.txt"; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "met" : "MISSED" }'; }
# "RATIO (IQR Q1 to Q3, N rounds; GAME / FLOOR UNIT), target T: met"
ratio_line() { # ratio_line KEY UNIT TARGET
  local r q1 q3 n g f
  read -r r q1 q3 n <<<"$(result "$1_ratio")"
  g=$(result "$1_game")
  f=$(result "$1_floor")
  printf '%.3f x (IQR %.3f to %.3f, %d rounds; %.1f / %.1f %s), target %s: %s\n' \
    "$r" "$q1" "$q3" "$n" "$g" "$f" "$2" "$3" "$(verdict "$r" "$3")"
}
times_line() { # times_line KEY [TARGET]
  local m q1 q3 n
  read -r m q1 q3 n <<<"$(result "$1")"
  [ -n "$m" ] || { echo "not measured"; return; }
  printf '%.2f ms (IQR %.2f to %.2f, %d samples)' "$m" "$q1" "$q3" "$n"
  if [ -n "${2:-}" ]; then
    printf ', target %s ms: %s' "$2" "$(verdict "$m" "$2")"
  fi
  echo
}

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)

echo
echo "== Summary ($(nproc) CPUs, ${cpu:-unknown CPU}); ratios are medians of the paired rounds"
printf '%-36s %s\n' "what" "measured"
printf '%-36s %s\n' "exec to first frame, game / minimal" "$(ratio_line frame ms 1.05)"
printf '%-36s %s\n' "CPU time to first frame" "$(ratio_line cpu ms 1.05)"
printf '%-36s %s\n' "peak resident memory" "$(ratio_line rss MiB 1.1)"
printf '%-36s %s\n' "first Settings after start-up" "$(times_line settings_ms 16)"
printf '%-36s %s\n' "first About box after start-up" "$(times_line about_ms 16)"
printf '%-36s %s\n' "click to painted reply" "$(times_line click_reply_ms)"
awk '$1 == "result" && $2 == "help_show_ms" {
  printf "%-36s median %.1f ms, slowest %.1f ms (%d files), target 100 ms: %s\n",
    "window'"'"'s time to show a help file", $3, $4, $5, ($4 <= 100 ? "met" : "MISSED") }' \
  "$out/help.txt"
# "key_NAME RATIO Q1 Q3 GAME FLOOR N" from the key probe.
key_line() { # key_line NAME WHAT [TARGET]
  awk -v k="key_$1" -v what="$2" -v t="${3:-}" '$1 == "result" && $2 == k {
    printf "%-36s %.2f / %.2f ms, %.2f x (IQR %.2f to %.2f, %d rounds)", what, $6, $7, $3, $4, $5, $8
    if (t != "") printf ", target %s x: %s", t, ($3 <= t ? "met" : "MISSED")
    printf "\n" }' "$out/keys.txt"
}
key_line help_first "F1, first help, game / floor" 1.5
key_line help_again "F1, kept help again, game / floor" 2
key_line settings "Ctrl+S to Settings, game / floor"
key_line board "board key to its mark, game / floor"
key_line result "last move to the result, game / floor"
# Every level the engine has, in its order, as the benchmark names them: ComputerMove/LEVEL/...
levels=$(awk '{ split($1, part, "/") }
  part[1] == "ComputerMove" && !seen[part[2]]++ { print part[2] }' "$out/engine.txt")
for level in $levels; do
  awk -v level="$level" '
    { split($1, part, "/") }
    part[1] == "ComputerMove" && part[2] == level {
      if (n == 0 || $2 < lo) lo = $2
      if (n == 0 || $2 > hi) { hi = $2; slowest = part[3] }
      unit = $3; n++
    }
    END {
      printf "%-36s %.0f to %.0f %s over %d positions (slowest %s)\n",
        "computer'"'"'s reply, " level, lo, hi, unit, n, slowest
    }' "$out/engine.txt"
done
awk '$1 == "StrongestGames/AllFourSetUps" {
  printf "%-36s %.2f %s (%d games)\n", "every game of the strongest level", $2, $3, $4 }' \
  "$out/engine.txt"

if [ "${GRIDORA_BENCH_STRICT:-0}" = 1 ]; then
  missed=0
  for k in "frame 1.05" "cpu 1.05" "rss 1.1"; do
    set -- $k
    [ "$(verdict "$(result "$1_ratio" | cut -d' ' -f1)" "$2")" = met ] || missed=1
  done
  for k in settings_ms about_ms; do
    [ "$(verdict "$(result "$k" | cut -d' ' -f1)" 16)" = met ] || missed=1
  done
  for k in "help_first 1.5" "help_again 2"; do
    set -- $k
    [ "$(verdict "$(awk -v k="key_$1" '$1 == "result" && $2 == k { print $3 }' "$out/keys.txt")" "$2")" = met ] ||
      missed=1
  done
  [ "$missed" = 0 ] || exit 3
fi
