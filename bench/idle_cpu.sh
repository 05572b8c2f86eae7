#!/usr/bin/env bash
# Builds the window games and the floor program (Release, in build-bench) and prints the CPU that
# each game uses while it plays, as a percentage of one core, beside that of the floor program
# running at the same window size over the same seconds, and the ratio of the two. Starts its own
# Xvfb, with a screen wide enough for both windows side by side, when DISPLAY is unset.
# Usage: bench/idle_cpu.sh [seconds measured, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=ON -DGAMES_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" --target ruttenfort mazorb floor >/dev/null

if [ -z "${DISPLAY:-}" ]; then
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 2560x1440x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  read -r -t 20 number <&"$fd"
  export DISPLAY=":$number"
fi
export GAMES_TEST_ON_DISPLAY=1
/usr/bin/python3 bench/idle_cpu.py build-bench/bin "$seconds"
