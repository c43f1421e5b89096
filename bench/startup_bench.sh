#!/usr/bin/env bash
# Start-up of the game against the minimal Qt program, and click-to-reply, on an Xvfb of its
# own with no window manager.
#   bench/startup_bench.sh BUILD_DIR [startup_probe options...]
# e.g. bench/startup_bench.sh build-bench-release --runs 30 --verbose
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/probe_display.sh"

build=${1:?usage: bench/startup_bench.sh BUILD_DIR [probe options...]}
shift
game=$build/app/gridora
floor=$build/bench/gridora_minimal_qt
probe=$build/bench/gridora_startup_probe
need_built startup_bench "$game" "$floor" "$probe"
start_probe_display

"$probe" --game "$game" --floor "$floor" "$@"
