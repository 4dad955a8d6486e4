#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest: try -R Gate.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
