#!/usr/bin/env bash
# build.sh PRESET [TARGET...] configures on first use, and builds with one job for each core.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
