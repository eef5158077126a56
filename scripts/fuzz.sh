#!/usr/bin/env bash
# Fuzzes every target of build/fuzz (or the ones named) for a set time or a set number of inputs,
# several at once, the slowest first (by the rate of each target's last run; targets never run
# come first). Each target keeps its corpus in build/fuzz/corpus/<target> and starts from it and
# from the fixture folders its source names in "// seeds:"; findings go to build/fuzz/artifacts,
# the output of each run to build/fuzz/logs/<target>.log.
#
#   scripts/fuzz.sh SECONDS JOBS [TARGET...]
#
# SECONDS 0 runs without a time limit. FUZZ_RUNS=N stops each target after N inputs (whichever of
# the two comes first). An input that runs longer than FUZZ_TIMEOUT seconds (default 10) or a
# process above FUZZ_RSS_MB megabytes (default 2048) is a finding. Extra libFuzzer flags come from
# FUZZ_FLAGS.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))
build=build/fuzz
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cd $build/bin && ls fuzz_* 2>/dev/null)
fi
[ ${#targets[@]} -gt 0 ] || { echo "No fuzz targets in $build/bin: run make fuzz-build first."; exit 1; }
mkdir -p $build/logs $build/artifacts

last_rate() {
  sed -n 's/^stat::average_exec_per_sec: *//p' "$build/logs/$1.log" 2>/dev/null | tail -1
}

slowest_first() {
  local name
  for name in "$@"; do
    printf '%s %s\n' "$(last_rate "$name" | grep . || echo 0)" "$name"
  done | sort -n -s -k1,1 | cut -d' ' -f2
}

run_one() {
  local name=$1 seeds=() folder limits=()
  for folder in $(sed -n 's|^// seeds:||p' "tests/fuzz/$name.cpp"); do
    [ -d "tests/fixtures/$folder" ] && seeds+=("tests/fixtures/$folder")
  done
  [ -n "${FUZZ_RUNS:-}" ] && limits+=(-runs="$FUZZ_RUNS")
  mkdir -p "$build/corpus/$name"
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$build/bin/$name" -max_total_time="$seconds" "${limits[@]}" \
    -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb="${FUZZ_RSS_MB:-2048}" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" ${FUZZ_FLAGS:-} "$build/corpus/$name" "${seeds[@]}" \
    > "$build/logs/$name.log" 2>&1
}
export -f run_one
export build seconds

mapfile -t targets < <(slowest_first "${targets[@]}")
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
status=$?

printf '%-28s %12s %8s %8s  %s\n' target executions exec/s corpus result
for name in "${targets[@]}"; do
  log=$build/logs/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A run in fork mode (-fork=N) reports its executions only on its progress lines.
  [ -n "$runs" ] || runs=$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  rate=$(last_rate "$name")
  corpus=$(find "$build/corpus/$name" -type f | wc -l)
  result=$(grep -m1 -o 'ERROR: [A-Za-z]*: [a-z-]*\|SUMMARY: [A-Za-z]*: [a-z-]*\|broken promise: .*' "$log" || true)
  printf '%-28s %12s %8s %8s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$corpus" "${result:-clean}"
done
exit $status
