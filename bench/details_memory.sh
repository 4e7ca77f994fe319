#!/usr/bin/env bash
# Peak memory of the program showing a telemetry flight in the details table.
# Builds a FlightLog folder with that one flight, starts the program on it under a virtual X server
# with the details page active (so the flight is shown at start), closes it once the window is up,
# and prints the peak resident size beside the file size and the goal. Needs xvfb-run, xdotool and
# GNU time (/usr/bin/time).
# The flight (SKALORIN_MEMORY_CASE):
#   records      100,000 records (default); goal 3 x file size + 100 MB
#   large        the same records 180 times over (about 2 GB); goal file size + 24 bytes a line
#                (the table's line index of 9 and row list of 4, the view's row header of about 12
#                that Qt keeps per row) + 100 MB
#   wide-record  a few records and one of 10 million fields (20 MB); goal 3 x file size + 100 MB
#   wide-header  a header of 10 million fields (20 MB, none the telemetry header ends with) before
#                a few records; the same goal
# Usage: bench/details_memory.sh [build dir] [screenshot.png]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=${1:-${SKALORIN_BUILD_DIR:-$root/build}}/skalorin
shot=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/FlightLog/Telemetry" "$work/home"
csv=$work/FlightLog/Telemetry/Telemetry_00001.csv

case=${SKALORIN_MEMORY_CASE:-records}
header="time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,satellites_num,"
header+="roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,gps_status,vehicle_type,"
header+="error_flags,gps_accH"

# 100,000 records, 0.2 s apart, drifting around a start point.
records() {
  LC_ALL=C awk 'BEGIN {
  for (i = 0; i < 100000; i++) {
    ms = i * 200
    printf "20190512 %02d:%02d:%02d:%03d,-%d,%.2f,0,%.2f,%.7f,%.7f,%.2f,true,3,%d,%.2f,%.2f,%.2f,255,229,245,3,0,5,0,%.1f\r\n",
      14 + int(ms / 3600000), int(ms / 60000) % 60, int(ms / 1000) % 60, ms % 1000, 40 + i % 40,
      16.6 - i / 100000, (i % 4000) / 50, 48.0863073 + (i % 500) / 100000, 11.2807921 + (i % 700) / 100000,
      (i % 90) / 10, 10 + i % 8, (i % 200) / 100 - 1, (i % 3600) / 10, (i % 150) / 100 - 0.75, 0.5 + (i % 10) / 10
  }
}'
}
# A line of ten million fields (20 MB).
wide() { LC_ALL=C awk 'BEGIN { for (i = 0; i < 10000000; i++) printf ",1" }'; }

records > "$work/block.csv"
case $case in
records) { printf '%s\r\n' "$header"; cat "$work/block.csv"; } > "$csv" ;;
large) { printf '%s\r\n' "$header"; for _ in $(seq 180); do cat "$work/block.csv"; done; } > "$csv" ;;
wide-record)
  {
    printf '%s\r\n' "$header"
    sed -n 1,3p "$work/block.csv"
    sed -n 4p "$work/block.csv" | tr -d '\r\n'
    wide
    printf '\r\n'
    sed -n 5,7p "$work/block.csv"
  } > "$csv"
  ;;
wide-header) { printf 'time'; wide; printf '\r\n'; sed -n 1,6p "$work/block.csv"; } > "$csv" ;;
*)
  echo "unknown case $case" >&2
  exit 2
  ;;
esac
rm "$work/block.csv"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<CONFIG>\n    <value name="pcMain.TabIndex">1</value>\n</CONFIG>\n' \
  > "$work/home/.skalorin"

export HOME=$work/home SHOT=$shot WAIT=${SKALORIN_MEMORY_WAIT:-$([ "$case" = large ] && echo 40 || echo 3)}
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  /usr/bin/time -v -o "$0/time.txt" "$1" "$0/FlightLog" &
  xdotool search --sync --onlyvisible --class skalorin >/dev/null
  sleep "$WAIT" # the flight is read and shown right after the window appears
  [ -z "$SHOT" ] || import -window root "$SHOT"
  xdotool key Escape
  # Without a window manager the window may have no focus for the key: then it is ended.
  for _ in $(seq 50); do pgrep -P $! >/dev/null || break; sleep 0.1; done
  child=$(pgrep -P $! || true)
  [ -z "$child" ] || kill -TERM $child
  wait' "$work" "$exe" 2>/dev/null

size=$(stat -c %s "$csv")
peak=$(awk '/Maximum resident set size/ { printf "%.0f", $NF * 1024 }' "$work/time.txt")
if [ "$case" = large ]; then
  lines=$(wc -l < "$csv")
  goal=$((size + 24 * lines + 100 * 1024 * 1024))
else
  goal=$((3 * size + 100 * 1024 * 1024))
fi
echo "$case: file $((size / 1024)) KiB, peak resident $((peak / 1024)) KiB, goal below $((goal / 1024)) KiB"
[ "$peak" -lt "$goal" ]
