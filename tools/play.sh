#!/usr/bin/env bash
# Installs what is missing, builds what the game needs to start (not the
# tests, benchmarks or tools: tools/test.sh builds those), and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" --target playable
exec "$root/build/bin/twentyone"
