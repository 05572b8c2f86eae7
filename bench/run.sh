#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench), runs them headless and prints one table:
# benchmark, time per operation, and the share of the 16 ms tick where a tick applies.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=ON -DGAMES_TESTS=OFF >/dev/null
make -C build-bench -j "$(nproc)" bench_ruttenfort bench_mazorb bench_furrowdale bench_timer >/dev/null

export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in bench_ruttenfort bench_mazorb bench_furrowdale bench_timer; do
  build-bench/bin/$program --benchmark_out="$results/$program.json" \
    --benchmark_out_format=json "$@" >/dev/null 2>&1
done

python3 - "$results"/*.json <<'PY'
import json
import sys

scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
rows = []
for path in sys.argv[1:]:
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "mean":
                continue
            seconds = b["real_time"] * scale[b["time_unit"]]
            per_op = f"{seconds * 1e3:.3f} ms" if seconds >= 1e-4 else f"{seconds * 1e9:.1f} ns"
            tick = b.get("tick_fraction")
            extra = f"{b['items_per_second']:.3g} days/s" if "items_per_second" in b else ""
            if "passes_per_second" in b:
                extra = f"{b['passes_per_second']:.2f} passes/s"
            if "late_median_ms" in b:
                extra = (f"woken {b['late_median_ms']:.3f} ms after the tick (median), "
                         f"{b['late_p99_ms']:.3f} ms (p99)")
            rows.append((b["name"], per_op, f"{tick:.3f}" if tick is not None else "-", extra))
header = ("benchmark", "time per op", "fraction of tick", "")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
for r in [header] + rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
PY
