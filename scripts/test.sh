#!/usr/bin/env bash
# Sets up and builds Skalorin, then runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "${SKALORIN_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)"
