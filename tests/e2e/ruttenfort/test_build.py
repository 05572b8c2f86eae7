"""ruttenfort's build menu as a player meets it: open the menu, choose a tower, build it next to
the player, shoot, and sell the tower again."""

import sys

import xharness
from xharness import check
from ruttenfort_screen import TITLE, WHITE, player_at_rest

DIGIT_BLUE = (0, 0, 200)
BACKGROUND = (0, 0, 28)
MENU_SHADE = (20, 20, 84)
PREVIEW_GREEN = (0, 100, 21)
# Tile (3, 6): empty, over the wall row 7, 64 pixels from the player resting at its start.
TILE_BOX = (96, 192, 128, 224)
TILE_CENTRE = (112, 208)
MONEY_BOX = (470, 0, 580, 48)


def near(colour, expected):
    return all(abs(a - b) <= 1 for a, b in zip(colour, expected))


def region(img, box):
    x0, y0, x1, y1 = box
    return [img.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def main():
    bindir = sys.argv[1]
    with xharness.Game(bindir, "ruttenfort") as g:
        g.wait_window(TITLE)
        g.mouse_move(300, 150)
        before = g.wait_for(player_at_rest, "the player did not come to rest on row 7")
        check(before.pixel(300, 150) == BACKGROUND,
              f"background at (300, 150) is {before.pixel(300, 150)}", before)

        g.click(3)
        img = g.wait_for(lambda i: near(i.pixel(300, 150), MENU_SHADE),
                         lambda i: f"no menu shade at (300, 150): {i.pixel(300, 150)}")
        check(img.count(WHITE, (35, 35, 251, 51)) > 50, "no first menu line at (35, 35)", img)
        check(img.count(WHITE, (470, 55, 502, 71)) > 20, "no price at (470, 55)", img)

        g.mouse_move(*TILE_CENTRE)
        img = g.key_held_until("1", lambda i: near(i.pixel(100, 200), PREVIEW_GREEN),
                               lambda i: f"no preview on tile (3, 6): {i.pixel(100, 200)}")
        check(img.pixel(300, 150) == BACKGROUND, "the menu is still open after choosing", img)
        money_before = region(img, MONEY_BOX)

        img = g.button_held_until(1, lambda i: i.count(DIGIT_BLUE, TILE_BOX) > 5,
                                  "no tower digit on tile (3, 6)")
        check(img.count(WHITE, TILE_BOX) > 400, "no white disc on tile (3, 6)", img)
        check(region(img, MONEY_BOX) != money_before, "the money text did not change", img)
        check(not near(img.pixel(100, 200), PREVIEW_GREEN), "the preview is still drawn", img)

        # Missiles toward the upper right, through open air.
        g.mouse_move(400, 120)
        img = g.button_held_until(1, lambda i: i.count(WHITE, (120, 60, 600, 190)) >= 10,
                                  "no shots toward (400, 120)")

        money_built = region(img, MONEY_BOX)
        g.mouse_move(*TILE_CENTRE)
        # Shots fired on the way up cross the tile for a few passes more.
        img = g.key_held_until("Delete", lambda i: i.count(DIGIT_BLUE, TILE_BOX) == 0
                               and i.count(WHITE, TILE_BOX) == 0,
                               lambda i: f"Delete left {i.count(DIGIT_BLUE, TILE_BOX)} digit and "
                               f"{i.count(WHITE, TILE_BOX)} disc pixels on tile (3, 6)")
        check(region(img, MONEY_BOX) != money_built, "selling did not change the money text", img)

        g.key("Escape")
        code = g.wait_exit()
        check(code == 0, f"Escape ended with exit code {code}")
    print("ok")


if __name__ == "__main__":
    main()
