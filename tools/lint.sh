#!/usr/bin/env bash
# The sources follow .clang-format, and their names .clang-tidy's naming
# rules, warnings as errors. Needs a configured build/ (tools/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sources=$(git ls-files 'game/*.cpp' 'game/*.h' 'storage/*.cpp' 'storage/*.h' 'controller/*.cpp' 'controller/*.h' \
  'audio/*.cpp' 'audio/*.h' 'ui/*.cpp' 'ui/*.h' 'table/*.cpp' 'table/*.h' 'app/*.cpp' 'app/*.h' 'sim/*.cpp' 'sim/*.h' \
  'assets/*.cpp' 'assets/*.h' 'assets/drawing/*.cpp' 'assets/drawing/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  'fuzz/*.cpp' 'tools/*.cpp')
echo "clang-format: $(echo "$sources" | wc -l) files"
clang-format --dry-run -Werror $sources
units=$(echo "$sources" | grep -E '^(game|storage|controller|audio|ui|table|app|sim|assets)/.*\.cpp$')
echo "clang-tidy: $(echo "$units" | wc -l) files"
echo "$units" | xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet 2>&1 | grep -v '^[0-9]* warnings\? generated' || true
# The run above prints; this one decides, one file at a time, so a failure names its file.
status=0
for unit in $units; do
  clang-tidy -p build --quiet "$unit" >/dev/null 2>&1 || { echo "naming: $unit"; status=1; }
done
exit $status
