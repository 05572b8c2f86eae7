"""ruttenfort as a player meets it: the window, the map, the first wave, and both ways out."""

import sys

import xharness
from xharness import check
from ruttenfort_screen import TITLE, WHITE, start_text_shown

RED = (255, 0, 0)


def is_grey(colour, low, high):
    r, g, b = colour
    return r == g == b and low <= r <= high


def check_start_screen(img):
    # The wall tile at (0, 10): grey bricks, the first shading row about 140 x 0.94.
    top = img.pixel(8, 320)
    check(is_grey(top, 131, 132), f"wall tile's top row at (8, 320) is {top}", img)
    for y in range(320, 352):
        for x in range(2, 14):
            check(is_grey(img.pixel(x, y), 60, 140),
                  f"wall pixel at ({x}, {y}) is {img.pixel(x, y)}", img)
    # An empty tile shows its background band: blue 7 x row.
    check(img.pixel(100, 330) == (0, 0, 70),
          f"background at (100, 330) is {img.pixel(100, 330)}", img)
    check(start_text_shown(img), "no start text at (240, 40)", img)
    check(img.count(WHITE, (200, 40, 240, 56)) == 0, "white left of the start text", img)
    check(img.count(RED) == 0, "red before the first wave", img)


def run_until_enemies_then_escape(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        check(g.client_size() == (640, 640), f"client size is {g.client_size()}")
        check_start_screen(g.wait_for(start_text_shown, "no start text at (240, 40)"))

        g.key("Return")
        # The start text goes; the countdown is drawn from x 280 on.
        g.wait_for(lambda i: i.count(WHITE, (240, 40, 280, 56)) == 0,
                   "the start text stayed after Enter")
        # Ten seconds of countdown, then the first batch below the incoming tiles.
        g.wait_for(lambda i: i.count(RED) >= 32 * 32, "no enemies after the countdown",
                   interval=0.5)

        g.key("Escape")
        code = g.wait_exit()
        check(code == 0, f"Escape ended with exit code {code}")


def run_until_closed(bindir):
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        g.close_request()
        code = g.wait_exit()
        check(code == 0, f"closing the window ended with exit code {code}")


def main():
    bindir = sys.argv[1]
    run_until_enemies_then_escape(bindir)
    run_until_closed(bindir)
    print("ok")


if __name__ == "__main__":
    main()
