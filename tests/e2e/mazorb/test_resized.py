"""A window manager resizes the window, as tiling ones do whatever the size hints say: in play,
nothing is shown beyond 800 x 400 and the rest of the window stays dark; the game-over screen,
drawn once, stays readable through every size change and a cover, and a key still ends it."""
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
    img = g.wait_for(lambda shot: shot.count(YELLOW) > 0 and dots_shown(shot),
                     "no ball and dots in the enlarged window")
    check(dark_beyond_the_game(img), "the enlarged window shows more than 800 x 400 in play", img)

    shown = g.key_held_until("Left", game_over_shown, "no game-over screen")
    check(dark_beyond_the_game(shown), "the game-over screen shows more than 800 x 400", shown)
    before = game_over_texts(shown)

    def shown_again(img, size):
        return game_over_texts(img) == before and (size[0] <= 800 or dark_beyond_the_game(img))

    for size in ((800, 400), (640, 300), (1000, 700), (800, 400)):
        g.resize(*size)
        g.wait_for(lambda shot: shown_again(shot, size),
                   lambda shot: f"the game-over screen at {size} shows "
                   f"{game_over_texts(shot)} white text pixels, not {before}, and is dark "
                   f"beyond the game: {dark_beyond_the_game(shot)}")

    g.cover_and_uncover()
    g.wait_for(lambda shot: game_over_texts(shot) == before,
               lambda shot: f"after a cover, the game-over screen shows "
               f"{game_over_texts(shot)} white text pixels, not {before}")

    g.key("space")
    code = g.wait_exit()
    check(code == 0, f"a key on the resized game-over screen ended the game with {code}, not 0")
    print("ok")
