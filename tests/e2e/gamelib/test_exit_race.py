"""Programs that end through EndProgram while their timers tick every millisecond, thousands of
them, many more at once than the machine has cores, on one X server: every one ends, with exit
code 0 and nothing on its standard error. A timer that still posts its ticks while the window and
the event queue shut down makes some of them hang, crash on a corrupted heap, or end with an X
error."""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

import xharness
from xharness import check

RUNS = 2000
AT_ONCE = 64


def run_once(child):
    try:
        done = subprocess.run([child], stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=xharness.DEADLINE)
    except subprocess.TimeoutExpired:
        return f"did not end within {xharness.DEADLINE} s"
    if done.returncode != 0 or done.stdout or done.stderr:
        return f"ended with {done.returncode}: {(done.stdout + done.stderr).decode(errors='replace')!r}"
    return None


def main():
    xharness.ensure_display()
    child = os.path.join(sys.argv[1], "exit_race_child")
    with ThreadPoolExecutor(AT_ONCE) as pool:
        failures = [f for f in pool.map(run_once, [child] * RUNS) if f is not None]
    check(not failures, f"{len(failures)} of {RUNS} runs failed, the first: {failures[:1]}")
    print("ok")


if __name__ == "__main__":
    main()
