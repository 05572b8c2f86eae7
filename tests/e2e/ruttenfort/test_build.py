"""ruttenfort's build menu as a player meets it: open the menu, choose a tower, build it next to
the player, shoot, and sell the tower again."""

import sys
import tempfile
import time

import xharness

TITLE = "Ruttenfort!"
WHITE = (255, 255, 255)
DIGIT_BLUE = (0, 0, 200)
# Tile (3, 6): empty, over the wall row 7, 64 pixels from the player resting at its start.
TILE_BOX = (96, 192, 128, 224)
TILE_CENTRE = (112, 208)
MONEY_BOX = (470, 0, 580, 48)


def check(condition, message, img=None):
    """Fails with the message; keeps the screenshot for a look at what was shown."""
    if not condition and img is not None:
        path = tempfile.NamedTemporaryFile(prefix="ruttenfort_", suffix=".png", delete=False).name
        message += f" (screenshot: {path})"
    xharness.check(condition, message)


def near(colour, expected):
    return all(abs(a - b) <= 1 for a, b in zip(colour, expected))


def hold_key(g, name):
    # The game reads held keys once a frame: a press must outlast one.
    g.key_down(name)
    time.sleep(0.15)
    g.key_up(name)


def hold_button(g, button):
    g.mouse_down(button)
    time.sleep(0.15)
    g.mouse_up(button)


def region(img, box):
    x0, y0, x1, y1 = box
    return [img.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def main():
    bindir = sys.argv[1]
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        g.wait_for(lambda i: i.count(WHITE, (240, 40, 400, 56)) > 50)
        time.sleep(1.5)  # the player falls onto the platform of row 7
        g.mouse_move(300, 150)
        before = g.screenshot()
        check(before.pixel(300, 150) == (0, 0, 28),
              f"background at (300, 150) is {before.pixel(300, 150)}", before)

        g.click(3)
        img = g.wait_for(lambda i: near(i.pixel(300, 150), (20, 20, 84)), timeout=5)
        check(img.count(WHITE, (35, 35, 251, 51)) > 50, "no first menu line at (35, 35)", img)
        check(img.count(WHITE, (470, 55, 502, 71)) > 20, "no price at (470, 55)", img)

        hold_key(g, "1")
        g.mouse_move(*TILE_CENTRE)
        img = g.wait_for(lambda i: near(i.pixel(100, 200), (0, 100, 21)), timeout=5)
        check(img.pixel(300, 150) == (0, 0, 28), "the menu is still open after choosing", img)
        money_before = region(img, MONEY_BOX)

        hold_button(g, 1)
        img = g.wait_for(lambda i: i.count(DIGIT_BLUE, TILE_BOX) > 5, timeout=5)
        check(img.count(WHITE, TILE_BOX) > 400, "no white disc on tile (3, 6)", img)
        check(region(img, MONEY_BOX) != money_before, "the money text did not change", img)
        check(not near(img.pixel(100, 200), (0, 100, 21)), "the preview is still drawn", img)

        # Missiles toward the upper right, through open air.
        g.mouse_move(400, 120)
        g.mouse_down(1)
        img = g.wait_for(lambda i: i.count(WHITE, (120, 60, 600, 190)) >= 10, timeout=5)
        g.mouse_up(1)

        money_built = region(img, MONEY_BOX)
        g.mouse_move(*TILE_CENTRE)
        hold_key(g, "Delete")
        img = g.wait_for(lambda i: i.count(DIGIT_BLUE, TILE_BOX) == 0, timeout=5)
        check(img.count(WHITE, TILE_BOX) == 0, "the disc is still on tile (3, 6)", img)
        check(region(img, MONEY_BOX) != money_built, "selling did not change the money text", img)

        g.key("Escape")
        code = g.wait_exit(timeout=10)
        check(code == 0, f"Escape ended with exit code {code}")
    print("ok")


if __name__ == "__main__":
    main()
