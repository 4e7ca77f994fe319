#!/usr/bin/env bash
# Sets up and builds Skalorin, then starts it; the optional argument is a log folder to open
# (without one, the demo flights in samples/FlightLog).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
if [ $# -eq 0 ]; then
  set -- "$root/samples/FlightLog"
fi
exec "${SKALORIN_BUILD_DIR:-$root/build}/skalorin" "$@"
