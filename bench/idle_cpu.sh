#!/usr/bin/env bash
# Runs each window game untouched for ten seconds and prints the CPU time it used (user + system)
# as a percentage of one core. Starts its own Xvfb when DISPLAY is unset.
# Usage: bench/idle_cpu.sh [folder of the binaries, default build/bin] [seconds, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
bindir=${1:-build/bin}
seconds=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  read -r -t 20 number <&"$fd"
  export DISPLAY=":$number"
fi

ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() {
  # The command name may hold blanks: count fields after its closing parenthesis.
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

printf '%-12s %s\n' game "CPU (% of one core)"
for game in ruttenfort mazorb; do
  "$bindir/$game" </dev/null >/dev/null 2>&1 &
  pid=$!
  sleep "$seconds"
  used=$(cpu_ticks "$pid")
  # SIGKILL: the game-over screen of mazorb takes a termination signal for a close request,
  # which it ignores.
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v g="$game" -v t="$used" -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%-12s %.1f\n", g, 100 * t / hz / s }'
done
