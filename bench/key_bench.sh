#!/usr/bin/env bash
# The game's key-to-frame times against a plain Qt program's, on an Xvfb of its own with no
# window manager.
#   bench/key_bench.sh BUILD_DIR [key_probe options...]
# e.g. bench/key_bench.sh build-bench-release --runs 20 --verbose
# GRIDORA_BENCH_GAME names another build of the game to time (an older one, say).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/probe_display.sh"

build=${1:?usage: bench/key_bench.sh BUILD_DIR [probe options...]}
shift
game=${GRIDORA_BENCH_GAME:-$build/app/gridora}
floor=$build/bench/gridora_key_floor
probe=$build/bench/gridora_key_probe
need_built key_bench "$game" "$floor" "$probe"
start_probe_display
export LC_ALL=C LANG=C
unset LANGUAGE

"$probe" --game "$game" --floor "$floor" --help-file "$here/../assets/gridora.hlp" "$@"
