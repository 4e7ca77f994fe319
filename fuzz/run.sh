#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-14, AddressSanitizer + UndefinedBehaviorSanitizer) and runs each
# for a bounded time. A crash, a hang, a leak or a sanitizer report fails the run; the log shows the
# report and the input that caused it (also kept under $build/artifacts/).
#
#   fuzz/run.sh                 every target, $SKALORIN_FUZZ_TIME seconds each (default 60)
#   fuzz/run.sh line_list ...   only these targets (names without the fuzz_ prefix)
#
# Environment: SKALORIN_FUZZ_BUILD_DIR (default build-fuzz), SKALORIN_FUZZ_TIME (seconds per target),
# SKALORIN_FUZZ_PARALLEL (targets run at once, default 4), SKALORIN_FUZZ_ARGS (more libFuzzer flags),
# SKALORIN_FUZZ_BUILD_JOBS (compile jobs, default 8), SKALORIN_FUZZ_SEED (libFuzzer's seed, default 1:
# a run walks the same inputs as a longer run with that seed; 0 takes a fresh seed each time).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKALORIN_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${SKALORIN_FUZZ_TIME:-60}
parallel=${SKALORIN_FUZZ_PARALLEL:-4}

packages=(clang-14 libclang-rt-14-dev cmake ninja-build pkg-config qt6-base-dev libzip-dev)
"$root/scripts/install_packages.sh" "${packages[@]}"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j "${SKALORIN_FUZZ_BUILD_JOBS:-8}"

names=("$@")
if ((${#names[@]} == 0)); then
  for src in "$root"/fuzz/*.cpp; do
    [ -e "$src" ] && names+=("$(basename "$src" .cpp)")
  done
fi
if ((${#names[@]} == 0)); then
  echo "fuzz: no targets"
  exit 0
fi

# Seeds: the committed corpus of a target plus the files its line in fuzz/seeds.txt names (globs below
# the repository root, e.g. "line_list: samples/*/*.csv"). libFuzzer writes new inputs only into the
# first corpus folder, a scratch copy, so the committed corpus stays as it is.
seed_globs() {
  [ -f "$root/fuzz/seeds.txt" ] || return 0
  sed -n "s/^$1:[[:space:]]*//p" "$root/fuzz/seeds.txt"
}

run_target() {
  local name=$1 bin="$build/fuzz_$1" work="$build/work/$1" log="$build/logs/$1.log"
  local art="$build/artifacts/$1/"
  rm -rf "$work" "$art"
  mkdir -p "$work/corpus" "$work/seeds" "$work/tmp" "$art" "$(dirname "$log")"
  if [ ! -x "$bin" ]; then
    echo "fuzz_$name: no such target" >"$log"
    return 1
  fi
  local pattern f
  (
    cd "$root"
    shopt -s nullglob globstar
    for pattern in $(seed_globs "$name"); do
      for f in $pattern; do
        [ -f "$f" ] && cp "$f" "$work/seeds/$(echo "$f" | tr '/' '_')"
      done
    done
  )
  local dirs=("$work/corpus" "$work/seeds")
  [ -d "$root/fuzz/corpus/$name" ] && dirs+=("$root/fuzz/corpus/$name")
  local flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=32768
    -print_final_stats=1 -artifact_prefix="$art" -seed="${SKALORIN_FUZZ_SEED:-1}")
  [ -f "$root/fuzz/$name.dict" ] && flags+=(-dict="$root/fuzz/$name.dict")
  # shellcheck disable=SC2206
  flags+=(${SKALORIN_FUZZ_ARGS:-})
  # The outer limit catches a target that hangs where libFuzzer's own timer cannot.
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} TMPDIR="$work/tmp" timeout --signal=KILL $((seconds + 300)) "$bin" "${flags[@]}" "${dirs[@]}" >"$log" 2>&1
}

report() {
  local name=$1 status=$2 log="$build/logs/$1.log" runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ok, ${runs:-?} runs in ${seconds} s"
    return
  fi
  echo "fuzz_$name: FAILED (exit $status), log $log"
  grep -v '^#[0-9]' "$log" | tail -80 | sed "s/^/  fuzz_$name| /"
  local f
  for f in "$build/artifacts/$name"/*; do
    [ -f "$f" ] || continue
    echo "  fuzz_$name| reproducer $f ($(stat -c %s "$f") bytes), base64:"
    head -c 4096 "$f" | base64 -w 100 | sed "s/^/  fuzz_$name|   /"
  done
}

passed=0
failed=0
declare -A pids=()
finish_one() {
  local pid status=0 name
  wait -n -p pid "${!pids[@]}" || status=$?
  name=${pids[$pid]}
  unset "pids[$pid]"
  report "$name" "$status"
  if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
for name in "${names[@]}"; do
  while ((${#pids[@]} >= parallel)); do finish_one; done
  run_target "$name" &
  pids[$!]=$name
done
while ((${#pids[@]} > 0)); do finish_one; done

echo "fuzz: $passed passed, $failed failed"
((failed == 0))
