#!/usr/bin/env bash
# play.sh GAME: installs what is missing, builds, and starts ruttenfort, mazorb or furrowdale.
set -euo pipefail
cd "$(dirname "$0")"
game=${1:-}
case "$game" in
  ruttenfort | mazorb | furrowdale) ;;
  *)
    echo "usage: ./play.sh ruttenfort|mazorb|furrowdale" >&2
    exit 2
    ;;
esac
scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)" --target "$game" >/dev/null
exec "build/bin/$game"
