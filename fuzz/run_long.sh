#!/usr/bin/env bash
# run_long.sh [SECONDS]: the fuzzing of run.sh for SECONDS, ten minutes unless given.
exec "$(dirname "$0")/run.sh" "${1:-600}"
