#!/usr/bin/env bash
# Peak memory of the program showing a 100,000-record telemetry flight in the details table.
# Builds a FlightLog folder with that one flight, starts the program on it under a virtual X server
# with the details page active (so the flight is shown at start), closes it with Escape once the
# window is up, and prints the peak resident size beside the file size and the goal of
# 3 x file size + 100 MB. Needs xvfb-run, xdotool and GNU time (/usr/bin/time).
# Usage: bench/details_memory.sh [build dir] [screenshot.png]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=${1:-${SKALORIN_BUILD_DIR:-$root/build}}/skalorin
shot=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/FlightLog/Telemetry" "$work/home"
csv=$work/FlightLog/Telemetry/Telemetry_00001.csv

# 100,000 records, 0.2 s apart, drifting around a start point.
LC_ALL=C awk 'BEGIN {
  printf "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,satellites_num,"
  printf "roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,gps_status,vehicle_type,"
  printf "error_flags,gps_accH\r\n"
  for (i = 0; i < 100000; i++) {
    ms = i * 200
    printf "20190512 %02d:%02d:%02d:%03d,-%d,%.2f,0,%.2f,%.7f,%.7f,%.2f,true,3,%d,%.2f,%.2f,%.2f,255,229,245,3,0,5,0,%.1f\r\n",
      14 + int(ms / 3600000), int(ms / 60000) % 60, int(ms / 1000) % 60, ms % 1000, 40 + i % 40,
      16.6 - i / 100000, (i % 4000) / 50, 48.0863073 + (i % 500) / 100000, 11.2807921 + (i % 700) / 100000,
      (i % 90) / 10, 10 + i % 8, (i % 200) / 100 - 1, (i % 3600) / 10, (i % 150) / 100 - 0.75, 0.5 + (i % 10) / 10
  }
}' > "$csv"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<CONFIG>\n    <value name="pcMain.TabIndex">1</value>\n</CONFIG>\n' \
  > "$work/home/.skalorin"

export HOME=$work/home SHOT=$shot
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  /usr/bin/time -v -o "$0/time.txt" "$1" "$0/FlightLog" &
  xdotool search --sync --onlyvisible --class skalorin >/dev/null
  sleep 3 # the flight is read and shown right after the window appears
  [ -z "$SHOT" ] || import -window root "$SHOT"
  xdotool key Escape
  wait' "$work" "$exe" 2>/dev/null

size=$(stat -c %s "$csv")
peak=$(awk '/Maximum resident set size/ { print $NF * 1024 }' "$work/time.txt")
goal=$((3 * size + 100 * 1024 * 1024))
echo "file $((size / 1024)) KiB, peak resident $((peak / 1024)) KiB, goal below $((goal / 1024)) KiB"
[ "$peak" -lt "$goal" ]
