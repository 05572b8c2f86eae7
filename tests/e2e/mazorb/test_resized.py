"""A window manager resizes the window, as tiling ones do whatever the size hints say: in play,
nothing is shown beyond 800 x 400 and the rest of the window stays dark; the game-over screen,
drawn once, stays readable through every size change and a cover, and a key still ends it."""
import sys
import time

import xharness
from xharness import check
from screen import FINAL_SCORE, GAME_OVER, WHITE, YELLOW, dots_shown, text_box

BLACK = (0, 0, 0)


def dark_beyond_the_game(img):
    """Every pixel right of x 800 or below y 400 is black."""
    return (img.count(BLACK, (800, 0, img.width, img.height)) == (img.width - 800) * img.height
            and img.count(BLACK, (0, 400, 800, img.height)) == 800 * (img.height - 400))


def texts(img):
    return [img.count(WHITE, box) for box in (text_box(GAME_OVER, 9), text_box(FINAL_SCORE, 1))]


with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    g.resize(900, 700)
    img = g.wait_for(lambda shot: shot.count(YELLOW) > 0 and dots_shown(shot), timeout=5)
    check(dark_beyond_the_game(img), "the enlarged window shows more than 800 x 400 in play", img)

    g.key_down("Left")
    shown = g.wait_for(lambda shot: texts(shot)[0] > 0 and shot.count(YELLOW) == 0, timeout=30)
    g.key_up("Left")
    check(dark_beyond_the_game(shown), "the game-over screen shows more than 800 x 400", shown)
    before = texts(shown)

    for size in ((800, 400), (640, 300), (1000, 700), (800, 400)):
        g.resize(*size)
        time.sleep(0.5)
        img = g.screenshot()
        check(texts(img) == before,
              f"the game-over screen at {size} shows {texts(img)} white text pixels, "
              f"not {before}", img)
        if size[0] > 800:
            check(dark_beyond_the_game(img), f"the window at {size} is not dark beyond the game",
                  img)

    g.cover_and_uncover()
    time.sleep(1.0)
    img = g.screenshot()
    check(texts(img) == before, "the game-over screen did not come back after a cover", img)

    g.key("space")
    code = g.wait_exit(timeout=10)
    check(code == 0, f"a key on the resized game-over screen ended the game with {code}, not 0")
    print("ok")
