#!/usr/bin/env bash
# Formats every source file. With --check it changes nothing, and fails if it would have.
set -euo pipefail
cd "$(dirname "$0")/.."

case "$*" in
    "") mode=(-i) ;;
    --check) mode=(--dry-run --Werror) ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

scripts/install-packages.sh clang-format
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
