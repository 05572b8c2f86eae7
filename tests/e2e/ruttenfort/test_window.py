"""ruttenfort as a player meets it: the window, the map, the first wave, and both ways out."""

import sys

import xharness
from xharness import check

TITLE = "Ruttenfort!"
WHITE = (255, 255, 255)
RED = (255, 0, 0)


def is_grey(colour, low, high):
    r, g, b = colour
    return r == g == b and low <= r <= high


def check_start_screen(img):
    # The wall tile at (0, 10): grey bricks, the first shading row about 140 x 0.94.
    top = img.pixel(8, 320)
    check(is_grey(top, 131, 132), f"wall tile's top row at (8, 320) is {top}")
    for y in range(320, 352):
        for x in range(2, 14):
            check(is_grey(img.pixel(x, y), 60, 140), f"wall pixel at ({x}, {y}) is "
                  f"{img.pixel(x, y)}")
    # An empty tile shows its background band: blue 7 x row.
    check(img.pixel(100, 330) == (0, 0, 70), f"background at (100, 330) is {img.pixel(100, 330)}")
    # "Press Enter to start" at (240, 40), 160 x 16.
    check(img.count(WHITE, (240, 40, 400, 56)) > 50, "no start text at (240, 40)")
    check(img.count(WHITE, (200, 40, 240, 56)) == 0, "white left of the start text")


def run_until_enemies_then_escape(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        check(g.client_size() == (640, 640), f"client size is {g.client_size()}")
        img = g.wait_for(lambda i: i.count(WHITE, (240, 40, 400, 56)) > 50)
        img.save_png("/tmp/ruttenfort_start.png")
        check_start_screen(img)

        g.key("Return")
        # The start text goes; the countdown is drawn from x 280 on.
        g.wait_for(lambda i: i.count(WHITE, (240, 40, 280, 56)) == 0, timeout=5)
        # Ten seconds of countdown, then the first batch below the incoming tiles.
        img = g.wait_for(lambda i: i.count(RED, (0, 32, 640, 200)) >= 32 * 32, timeout=40,
                         interval=0.5)
        img.save_png("/tmp/ruttenfort_wave.png")

        g.key("Escape")
        code = g.wait_exit(timeout=10)
        check(code == 0, f"Escape ended with exit code {code}")


def run_until_closed(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        g.close_request()
        code = g.wait_exit(timeout=10)
        check(code == 0, f"closing the window ended with exit code {code}")


def main():
    bindir = sys.argv[1]
    run_until_enemies_then_escape(bindir)
    run_until_closed(bindir)
    print("ok")


if __name__ == "__main__":
    main()
