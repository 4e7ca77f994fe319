#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian 12), then configures and builds Skalorin
# into build/. Works as root and as a normal user with sudo.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libqcustomplot-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils ${SKALORIN_EXTRA_PACKAGES:-})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=${SKALORIN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${SKALORIN_BUILD_TYPE:-RelWithDebInfo}" \
  ${SKALORIN_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
