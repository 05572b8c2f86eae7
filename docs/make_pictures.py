#!/usr/bin/python3
"""Makes the README's pictures again: screenshots of the window games under Xvfb and a sample
furrowdale session. Usage: docs/make_pictures.py [folder of the binaries, default build/bin].
The ruttenfort game-over picture waits until twenty enemies have got through: a few minutes."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e", "mazorb"))

import xharness  # noqa: E402
from screen import game_over_shown  # noqa: E402

RED = (255, 0, 0)
RUTTENFORT = "Ruttenfort!"
MAZORB = "Vextra#63 - Mazorb"
# Typed into furrowdale for the sample session in the README.
FURROWDALE_SESSION = [
    "check money", "buy saladseeds", "buy water", "plant salad", "water", "sleep 3",
    "check crops", "check weather", "quit",
]


def save(image, name):
    path = os.path.join(HERE, name)
    image.save_png(path)
    print("wrote", path)


def hold(press, release, name):
    # The game reads held keys and buttons once a frame: a press must outlast one.
    press(name)
    time.sleep(0.15)
    release(name)


def build_tower(game, digit, x, y):
    """Right click opens the menu, the digit selects the kind, a left click places it on the tile
    under the pointer, which must rest there for a frame first."""
    game.mouse_move(300, 150)
    game.click(3)
    time.sleep(0.3)
    hold(game.key_down, game.key_up, digit)
    game.mouse_move(x, y)
    time.sleep(0.5)
    hold(game.mouse_down, game.mouse_up, 1)
    time.sleep(0.5)


def ruttenfort_wave(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(RUTTENFORT)
        # The player drops onto the ledge at the top left; the tower stands on the wall beside
        # him, the sphere floats below the ledge, clear of the menu.
        time.sleep(2)
        build_tower(g, "1", 112, 208)
        build_tower(g, "4", 112, 304)
        g.mouse_move(320, 400)
        g.key("Return")
        g.wait_for(lambda i: i.count(RED, (0, 100, 640, 640)) >= 4 * 32 * 32,
                   "no four enemies on the map", interval=0.3)
        g.click(3)
        time.sleep(0.5)
        save(g.screenshot(), "ruttenfort_wave.png")
        g.key("Escape")
        g.wait_exit()


def ruttenfort_game_over(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(RUTTENFORT)
        g.key("Return")
        img = g.wait_for(lambda i: i.count(RED, (0, 0, 640, 64)) == 640 * 64,
                         "no game-over screen", timeout=600, interval=2)
        time.sleep(1)
        save(g.screenshot(), "ruttenfort_game_over.png")
        g.key("Escape")
        g.wait_exit()


def mazorb_pictures(bindir):
    with xharness.Game(bindir, "mazorb") as g:
        g.wait_window(MAZORB)
        time.sleep(1.5)
        save(g.screenshot(), "mazorb_play.png")
        # Held away, the paddle lets the ball through when it comes back.
        g.key_down("Left")
        img = g.wait_for(game_over_shown, "no game-over screen")
        g.key_up("Left")
        save(img, "mazorb_game_over.png")
        g.key("space")
        g.wait_exit()


def furrowdale_session(bindir):
    typed = "".join(line + "\n" for line in FURROWDALE_SESSION)
    run = subprocess.run([os.path.join(bindir, "furrowdale")], input=typed.encode(),
                         capture_output=True, timeout=30, check=True)
    # The game does not echo what is typed: each command goes back after its prompt.
    commands = iter(FURROWDALE_SESSION)
    lines = []
    for line in run.stdout.decode("utf-8", "replace").split("\n"):
        if line.startswith(">"):
            lines.append("> " + next(commands))
            line = line[1:]
        lines.append(line)
    path = os.path.join(HERE, "furrowdale_session.txt")
    with open(path, "w") as out:
        out.write("\n".join(lines).rstrip("\n") + "\n")
    print("wrote", path)


def main():
    bindir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(HERE, "..", "build", "bin"))
    furrowdale_session(bindir)
    mazorb_pictures(bindir)
    ruttenfort_wave(bindir)
    ruttenfort_game_over(bindir)


if __name__ == "__main__":
    main()
