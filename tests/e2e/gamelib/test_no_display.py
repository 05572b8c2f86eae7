"""Started where no display can be opened, each window game ends at once with one line that names
the cause and what to do, and exit code 1."""
import os
import subprocess
import sys

import xharness
from xharness import check

GAMES = ["ruttenfort", "mazorb"]
# The exit code that CTest counts as a skipped test.
SKIPPED = 77
LINE = ("{}: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset): start it "
        "from a desktop session, or set DISPLAY to a running X server\n")


def main():
    if os.path.exists("/dev/dri"):
        print("skipped: a graphics device here may serve as a display")
        sys.exit(SKIPPED)
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    for game in GAMES:
        try:
            done = subprocess.run([os.path.join(sys.argv[1], game)], stdin=subprocess.DEVNULL,
                                  capture_output=True, env=environment,
                                  timeout=xharness.DEADLINE)
        except subprocess.TimeoutExpired:
            check(False, f"{game} did not end within {xharness.DEADLINE} s without a display")
        check(done.returncode == 1, f"{game} ended with {done.returncode}, not 1")
        check(done.stdout == b"", f"{game} wrote to standard output: {done.stdout!r}")
        check(done.stderr.decode() == LINE.format(game), f"{game} said {done.stderr!r}")
    print("ok")


if __name__ == "__main__":
    main()
