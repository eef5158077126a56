#!/usr/bin/env bash
# Fuzzes every target of build/fuzz (or the ones named) for a set time, several at once. Each
# target keeps its corpus in build/fuzz/corpus/<target> and starts from it and from the fixture
# folders its source names in "// seeds:"; findings go to build/fuzz/artifacts, the output of
# each run to build/fuzz/logs/<target>.log. Extra libFuzzer flags come from FUZZ_FLAGS.
#
#   scripts/fuzz.sh SECONDS JOBS [TARGET...]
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

run_one() {
  local name=$1 seeds=() folder
  for folder in $(sed -n 's|^// seeds:||p' "tests/fuzz/$name.cpp"); do
    [ -d "tests/fixtures/$folder" ] && seeds+=("tests/fixtures/$folder")
  done
  mkdir -p "$build/corpus/$name"
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" ${FUZZ_FLAGS:-} "$build/corpus/$name" "${seeds[@]}" \
    > "$build/logs/$name.log" 2>&1
}
export -f run_one
export build seconds

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
status=$?

printf '%-28s %12s %8s %8s  %s\n' target executions exec/s corpus result
for name in "${targets[@]}"; do
  log=$build/logs/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A run in fork mode (-fork=N) reports its executions only on its progress lines.
  [ -n "$runs" ] || runs=$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  corpus=$(find "$build/corpus/$name" -type f | wc -l)
  result=$(grep -m1 -o 'ERROR: [A-Za-z]*: [a-z-]*\|SUMMARY: [A-Za-z]*: [a-z-]*\|broken promise: .*' "$log" || true)
  printf '%-28s %12s %8s %8s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$corpus" "${result:-clean}"
done
exit $status
