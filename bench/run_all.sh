#!/usr/bin/env bash
# Runs every benchmark against a built tree and sums them up in one table: the engine's
# (Google Benchmark), then start-up, peak memory and click-to-reply on a private Xvfb.
#   bench/run_all.sh BUILD_DIR
# GRIDORA_BENCH_RUNS sets the start-up runs of each program (default 40). With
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
bash "$here/startup_bench.sh" "$build" --runs "$runs" --click-launches 3 --clicks 10 |
  tee "$out/startup.txt"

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

result() { awk -v k="$1" '$1 == "result" && $2 == k { print $3 }' "$out/startup.txt"; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "met" : "MISSED" }'; }

t_ratio=$(result startup_ratio)
m_ratio=$(result rss_ratio)
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)

echo
echo "== Summary ($(nproc) CPUs, ${cpu:-unknown CPU})"
printf '%-44s %s\n' "what" "measured"
printf '%-44s %.3f x (%.1f ms / %.1f ms), target 1.15: %s\n' \
  "start-up to painted window, game / minimal" "$t_ratio" \
  "$(result startup_game_ms)" "$(result startup_floor_ms)" "$(verdict "$t_ratio" 1.15)"
printf '%-44s %.3f x (%.1f ms / %.1f ms)\n' "CPU time of a start-up, game / minimal" \
  "$(awk -v g="$(result cpu_game_ms)" -v f="$(result cpu_floor_ms)" 'BEGIN { print g / f }')" \
  "$(result cpu_game_ms)" "$(result cpu_floor_ms)"
printf '%-44s %.3f x (%d KiB / %d KiB), target 1.2: %s\n' \
  "peak resident memory, game / minimal" "$m_ratio" \
  "$(result rss_game_kib)" "$(result rss_floor_kib)" "$(verdict "$m_ratio" 1.2)"
printf '%-44s %.2f ms\n' "click to painted reply, median" "$(result click_reply_ms)"
for level in Easiest Normal Strongest; do
  awk -v level="$level" '
    { split($1, part, "/") }
    part[1] == "ComputerMove" && part[2] == level {
      if (n == 0 || $2 < lo) lo = $2
      if (n == 0 || $2 > hi) { hi = $2; slowest = part[3] }
      unit = $3; n++
    }
    END {
      printf "%-44s %.0f to %.0f %s over %d positions (slowest %s)\n",
        "computer'"'"'s reply, " level, lo, hi, unit, n, slowest
    }' "$out/engine.txt"
done
awk '$1 == "StrongestGames/AllFourSetUps" {
  printf "%-44s %.2f %s (%d games)\n", "every game of the strongest level", $2, $3, $4 }' \
  "$out/engine.txt"

if [ "${GRIDORA_BENCH_STRICT:-0}" = 1 ] &&
  { [ "$(verdict "$t_ratio" 1.15)" != met ] || [ "$(verdict "$m_ratio" 1.2)" != met ]; }; then
  exit 3
fi
