#!/usr/bin/env bash
# Sets up and builds Skalorin, then starts it; the optional argument is a log folder to open.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "${SKALORIN_BUILD_DIR:-$root/build}/skalorin" "$@"
