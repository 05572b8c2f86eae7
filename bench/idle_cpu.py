"""Measures the CPU time that each window game uses while it plays, against the floor program
(bench/floor.cpp) at the same window size running beside it in the same X server over the same
seconds: ruttenfort during its first wave, mazorb while its first ball is in play. Prints each
figure as a percentage of one core and each game's ratio to its floor."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import xharness  # noqa: E402

RED = (255, 0, 0)
YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)


def cpu_seconds(pid):
    """CPU time of all the process's threads, from the scheduler's nanosecond counts."""
    total = 0
    task_dir = f"/proc/{pid}/task"
    for task in os.listdir(task_dir):
        try:
            with open(os.path.join(task_dir, task, "schedstat")) as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            continue
    return total / 1e9


def percents_of_core(games, seconds):
    """Each game's CPU over the same seconds, as a percentage of one core."""
    before = [cpu_seconds(g.process.pid) for g in games]
    start = time.monotonic()
    time.sleep(seconds)
    wall = time.monotonic() - start
    used = [cpu_seconds(g.process.pid) - b for g, b in zip(games, before)]
    for game in games:
        if not game.running():
            raise RuntimeError(f"{game.name} ended while it was measured: {game.log()}")
    return [100 * u / wall for u in used]


def start_floor(bindir, width, height):
    floor = xharness.Game(bindir, "floor", (str(width), str(height)))
    floor.wait_window("floor")
    return floor


def ruttenfort(bindir, seconds):
    with xharness.Game(bindir, "ruttenfort") as game, start_floor(bindir, 640, 640) as floor:
        game.wait_window("Ruttenfort!")
        game.key("Return")
        # The start text goes; the countdown is drawn from x 280 on. The first enemies come ten
        # seconds later.
        game.wait_for(lambda img: img.count(WHITE, (240, 40, 280, 56)) == 0,
                      "the start text stayed after Enter")
        time.sleep(11)
        cpu, floor_cpu = percents_of_core([game, floor], seconds)
        if game.screenshot().count(RED) == 0:
            raise RuntimeError("no enemy on screen at the end of the measurement")
        return cpu, floor_cpu


def mazorb(bindir, seconds):
    with start_floor(bindir, 800, 400) as floor, xharness.Game(bindir, "mazorb") as game:
        game.wait_window("Vextra#63 - Mazorb")
        time.sleep(0.5)
        cpu, floor_cpu = percents_of_core([game, floor], seconds)
        if game.screenshot().count(YELLOW) == 0:
            raise RuntimeError("the ball was lost before the end of the measurement")
        return cpu, floor_cpu


def main():
    bindir = sys.argv[1]
    seconds = float(sys.argv[2])
    # The ball comes back down past the paddle about six seconds into the game.
    rows = [("ruttenfort", "640x640", *ruttenfort(bindir, seconds)),
            ("mazorb", "800x400", *mazorb(bindir, min(seconds, 5.0)))]
    print(f"{'game':<12}{'window':<10}{'CPU %':>8}{'floor %':>10}{'ratio':>8}")
    for name, size, cpu, floor_cpu in rows:
        print(f"{name:<12}{size:<10}{cpu:>8.2f}{floor_cpu:>10.2f}{cpu / floor_cpu:>8.2f}")


if __name__ == "__main__":
    main()
