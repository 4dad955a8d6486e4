#!/usr/bin/env bash
# Installs the Debian packages that the build needs, and any given as arguments, unless they are there already.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri libfreetype-dev fonts-league-spartan
    libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    "$@"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. If the build fails, install its equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
