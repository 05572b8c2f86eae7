#!/usr/bin/env bash
# test.sh: installs what is missing, builds everything and runs every test: the unit and
# end-to-end tests, a short fuzzing of furrowdale's command loop, then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

jobs=$(nproc)

echo "== build"
scripts/build.sh build
echo "== unit and end-to-end tests"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== fuzzing furrowdale for 45 seconds"
fuzz/run.sh 45

echo "== sanitizer build"
scripts/build.sh build-asan -DGAMES_SANITIZE=ON
echo "== unit tests under the sanitizers"
(cd build-asan && ctest --output-on-failure -j "$jobs" -L unit)
