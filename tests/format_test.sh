#!/usr/bin/env bash
# The C++ sources laid out as clang-format 14 lays them out with the project's .clang-format:
# names each file that differs, with its first differences, and fails.
#   usage: format_test.sh SOURCE-FOLDER
# Its folders are the top-level ones with a CMakeLists.txt that are not build trees.
# Exits 77 (skipped) when clang-format-14 is missing; tools/setup.sh installs it. Another
# version lays some constructs out differently, so only this one is asked.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_support.sh"

need_tools clang-format-14
cd "$1"
folders=()
for folder in */; do
  [ -f "$folder/CMakeLists.txt" ] && [ ! -f "$folder/CMakeCache.txt" ] && folders+=("$folder")
done
mapfile -d '' files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "${#files[@]}" -gt 0 ] || fail "no C++ sources in ${folders[*]}"

status=0
report=$(clang-format-14 --style=file --dry-run -Werror "${files[@]}" 2>&1) || status=$?
if [ "$status" != 0 ]; then
  echo "FAIL: not as clang-format-14 lays them out (clang-format-14 -i FILE... mends them):" >&2
  grep -o '^[^:]*\.\(cpp\|h\):' <<<"$report" | sort -u | sed 's/:$//; s/^/  /' >&2
  head -n 40 <<<"$report" >&2
  exit 1
fi
echo "${#files[@]} files in ${folders[*]}: as clang-format-14 lays them out"
