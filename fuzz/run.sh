#!/usr/bin/env bash
# run.sh SECONDS: builds furrowdale's fuzz target with clang, libFuzzer and the sanitizers, fuzzes
# it for SECONDS from the transcript fixtures, and prints the inputs tried and the failures
# (crashes, sanitizer reports, leaks, broken invariants, inputs over 10 s). After a failure it
# starts again for the time left. Fails when any input failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: run.sh SECONDS}

CC=clang CXX=clang++ scripts/build.sh build-fuzz -DGAMES_FUZZ=ON
work=build-fuzz/fuzzing
rm -rf "$work/seeds" "$work/log"
mkdir -p "$work/seeds" "$work/corpus" "$work/failures"
cp tests/e2e/furrowdale/fixtures/*.in "$work/seeds/"

tried=0
failures=0
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  status=0
  build-fuzz/bin/furrowdale_fuzz -max_total_time=$((end - SECONDS)) -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/failures/" \
    "$work/corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  tried=$((tried + ${runs:-0}))
  if ((status != 0)); then
    failures=$((failures + 1))
    grep -E "ERROR|SUMMARY|invariant broken|Test unit written" "$work/log" || tail -n 20 "$work/log"
  fi
done

echo "inputs tried: $tried"
echo "failures: $failures"
((failures == 0))
