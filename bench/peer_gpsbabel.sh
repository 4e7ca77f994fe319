#!/bin/sh
# gpsbabel, a peer that writes the same track formats, on the points of bench_export_tracks' flight
# (the flight's track and the pilot's path, read from a plain CSV table as our writers read theirs),
# timed in the same run as that bench; then the ratios. Run by hand, not in CI:
#   bench/peer_gpsbabel.sh [build folder] [rounds]
# Needs gpsbabel (Debian package gpsbabel). Times are medians of the rounds, wall clock.
set -eu

build=${1:-build}
rounds=${2:-5}
bench="$build/bench/bench_export_tracks"
command -v gpsbabel >/dev/null || { echo "gpsbabel is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "$bench is not built" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
SKALORIN_BENCH_KEEP="$dir" "$bench" --benchmark_filter='BM_Build(KML|GPX)/' \
  --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null >"$dir/ours.csv"

# The same points as a CSV table (not timed).
gpsbabel -t -i gpx -f "$dir/flight.gpx" -o unicsv -F "$dir/points.csv"
echo "points: $(($(wc -l <"$dir/points.csv") - 1))"

# Median wall time in ms of a command over the rounds.
median_ms() {
  i=0
  : >"$dir/times"
  while [ "$i" -lt "$rounds" ]; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$dir/times"
    i=$((i + 1))
  done
  sort -n "$dir/times" | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

peer_gpx=$(median_ms gpsbabel -t -i unicsv -f "$dir/points.csv" -o gpx -F "$dir/peer.gpx")
peer_kml=$(median_ms gpsbabel -t -i unicsv -f "$dir/points.csv" -o kml,track=1,points=0 -F "$dir/peer.kml")
ours_gpx=$(awk -F, '/BM_BuildGPX\/real_time_median/ { print $3 }' "$dir/ours.csv")
ours_kml=$(awk -F, '/BM_BuildKML\/real_time_median/ { print $3 }' "$dir/ours.csv")
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

awk -v og="$ours_gpx" -v ok="$ours_kml" -v pg="$peer_gpx" -v pk="$peer_kml" 'BEGIN {
  printf "GPX: ours %.1f ms, gpsbabel %.1f ms: %.1fx faster\n", og, pg, pg / og
  printf "KML: ours %.1f ms, gpsbabel %.1f ms: %.1fx faster\n", ok, pk, pk / ok
}'
