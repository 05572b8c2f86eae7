"""A window manager resizes the window, as tiling ones do whatever the size hints say: in play,
nothing is shown beyond 800 x 400 and the rest of the window stays dark; the game-over screen,
drawn once, stays readable through every size change, and a key still ends it."""
import sys

import xharness
from xharness import check
from screen import YELLOW, dots_shown, game_over_shown, game_over_texts

BLACK = (0, 0, 0)


def dark_beyond_the_game(img):
    """Every pixel right of x 800 or below y 400 is black."""
    return (img.count(BLACK, (800, 0, img.width, img.height)) == (img.width - 800) * img.height
            and img.count(BLACK, (0, 400, 800, img.height)) == 800 * (img.height - 400))


with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    g.resize(900, 700)
    g.wait_for(lambda shot: shot.count(YELLOW) > 0 and dots_shown(shot)
               and dark_beyond_the_game(shot),
               lambda shot: f"the enlarged window in play shows ball and dots: "
               f"{shot.count(YELLOW) > 0 and dots_shown(shot)}, and is dark beyond 800 x 400: "
               f"{dark_beyond_the_game(shot)}")

    shown = g.key_held_until("Left", game_over_shown, "no game-over screen")
    check(dark_beyond_the_game(shown), "the game-over screen shows more than 800 x 400", shown)
    before = game_over_texts(shown)

    def shown_again(img, size):
        return (game_over_texts(img) == before and img.count(xharness.COVER) == 0
                and (size[0] <= 800 or dark_beyond_the_game(img)))

    def wait_shown_again(size, after):
        g.wait_for(lambda shot: shown_again(shot, size),
                   lambda shot: f"the game-over screen at {size} {after} shows "
                   f"{game_over_texts(shot)} white text pixels, not {before}, "
                   f"{shot.count(xharness.COVER)} pixels of the cover, and is dark beyond the "
                   f"game: {dark_beyond_the_game(shot)}")

    for size in ((800, 400), (640, 300), (1000, 700), (800, 400)):
        g.resize(*size)
        wait_shown_again(size, "after the resize")
        # Right after a resize the screen may still show the frame from before it. The game
        # takes up the resize before the expose that a cover leaves behind, so the frame shown
        # again after a cover is the one the game kept through the resize.
        g.cover_and_uncover()
        wait_shown_again(size, "after a cover")

    g.key("space")
    code = g.wait_exit()
    check(code == 0, f"a key on the resized game-over screen ended the game with {code}, not 0")
    print("ok")
