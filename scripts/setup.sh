#!/usr/bin/env bash
# Installs what the build needs when it is missing (Debian 12), then configures and builds Skalorin
# into build/. Works as root and as a normal user with sudo.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libqcustomplot-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxml2-utils gpsbabel unzip qt6-translations-l10n python3
  ${SKALORIN_EXTRA_PACKAGES:-})
"$root/scripts/install_packages.sh" "${packages[@]}"

build=${SKALORIN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${SKALORIN_BUILD_TYPE:-RelWithDebInfo}" \
  ${SKALORIN_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)"
