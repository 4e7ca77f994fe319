#!/bin/sh
# The peak memory of every writer at two flight sizes and of the convert command over few and many
# flights, each case in a process of its own (bench_writer_memory; peak resident memory only rises
# in a process). Prints one line a case: its time, peak, input and output, and for each writer the
# growth of its peak from the smaller flight to the larger beside the growth of its output.
#   bench/writer_memory.sh [build folder] [smaller records] [larger records]
set -eu

build=${1:-build}
small=${2:-100000}
large=${3:-400000}
bench="$build/bench/bench_writer_memory"
[ -x "$bench" ] || { echo "$bench is not built" >&2; exit 1; }

# One case: "<ms> <peak MiB> <input MB> <output MB>".
run_case() {
  SKALORIN_BENCH_RECORDS=$2 "$bench" --benchmark_filter="^$1/" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) col[$i] = i; next }
      { printf "%.1f %.1f %.1f %.1f\n", $col["real_time"], $col["\"peak_MiB\""], $col["\"input_MB\""],
          $col["\"output_MB\""] }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %8s %9s %9s %9s %9s  %s\n' writer records ms peak_MiB input_MB output_MB "growth: peak vs output (MiB)"
for format in 0:KML 1:KMZ 2:GPX 3:Dashware 4:RaceRender 5:CCC; do
  n=${format%%:*}
  name=${format#*:}
  set -- $(run_case "BM_WriterPeak/$n" "$small")
  a_ms=$1 a_peak=$2 a_in=$3 a_out=$4
  set -- $(run_case "BM_WriterPeak/$n" "$large")
  printf '%-10s %8s %9s %9s %9s %9s\n' "$name" "$small" "$a_ms" "$a_peak" "$a_in" "$a_out"
  awk -v name="$name" -v n="$large" -v ms="$1" -v peak="$2" -v in_="$3" -v out="$4" -v ap="$a_peak" -v ao="$a_out" \
    'BEGIN { printf "%-10s %8s %9s %9s %9s %9s  %+.1f vs %+.1f\n", name, n, ms, peak, in_, out, peak - ap,
      (out - ao) * 1e6 / 1048576 }'
done
for flights in 10 100; do
  set -- $(run_case "BM_ConvertPeak/$flights" 0)
  printf 'convert KML, %3d flights of 6,000 records: %s ms, peak %s MiB, input %s MB, output %s MB\n' \
    "$flights" "$1" "$2" "$3" "$4"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
