#!/usr/bin/env bash
# run_long.sh PASSES [BUILD_DIR]: monkey play of mazorb and ruttenfort for PASSES passes each,
# split over parallel runs with seeds of their own, in the sanitizer build (build-asan unless
# BUILD_DIR is given; it is configured and built when needed). Prints the passes run and the
# failures for each game and exits with 1 when there were any.
set -euo pipefail
cd "$(dirname "$0")/../.."
passes=${1:?usage: run_long.sh PASSES [BUILD_DIR]}
dir=${2:-build-asan}
runs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

cmake -S . -B "$dir" -DGAMES_SANITIZE=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target monkey_long >/dev/null

export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

status=0
for game in mazorb ruttenfort; do
  pids=()
  for ((run = 0; run < runs; run++)); do
    share=$(( passes / runs + (run < passes % runs ? 1 : 0) ))
    "$dir/bin/monkey_long" "$game" "$share" $((1000 + run)) >"$logs/$game.$run" 2>"$logs/$game.$run.err" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || true
  done
  # A run that died (a sanitizer report) printed no summary: it counts as a failure.
  total=0
  failures=0
  for ((run = 0; run < runs; run++)); do
    line=$(grep -m1 "^$game passes:" "$logs/$game.$run" || true)
    if [ -z "$line" ]; then
      failures=$((failures + 1))
      echo "$game run $run ended without a summary:" >&2
      tail -n 30 "$logs/$game.$run.err" >&2
      continue
    fi
    read -r _ _ run_passes _ run_failures <<<"$line"
    total=$((total + run_passes))
    failures=$((failures + run_failures))
    if [ "$run_failures" -ne 0 ]; then
      cat "$logs/$game.$run" >&2
    fi
  done
  echo "$game: passes run $total, failures $failures"
  if [ "$failures" -ne 0 ]; then
    status=1
  fi
done
exit "$status"
