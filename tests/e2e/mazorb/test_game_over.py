"""The ball lost past a paddle held away: the score and "GAME OVER" until a key is pressed."""
import sys

import xharness
from xharness import check
from screen import FINAL_SCORE, SCORE_LINE, WHITE, game_over_shown, text_box

with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    # The ball goes up to the top wall and comes back after about six seconds.
    img = g.key_held_until("Left", game_over_shown, "no game-over screen")
    check(img.count(WHITE, text_box(FINAL_SCORE, 1)) > 0, "no score at (400, 160)")
    check(img.count(WHITE, text_box(SCORE_LINE, len("Punkte: "))) == 0,
          "the score line is still shown")
    check(img.count(WHITE, (0, 0, 400, 400)) == 0, "white left of x 400 on the game-over screen")
    check(img.count(WHITE, (400, 176, 800, 200)) == 0, "white between the score and GAME OVER")
    check(img.count(WHITE, (400, 216, 800, 400)) == 0, "white below GAME OVER")

    # The game takes up the close request before the expose that the cover leaves behind: the
    # screen shown again proves that the request has been seen and left the game running.
    g.close_request()
    g.cover_and_uncover()
    g.wait_for(lambda shot: game_over_shown(shot) and shot.count(xharness.COVER) == 0,
               "the game-over screen did not come back after a close request")
    check(g.running(), f"a close request ended the game-over screen: {g.log()}")

    g.key("space")
    code = g.wait_exit()
    check(code == 0, f"a key on the game-over screen ended the game with {code}, not 0")
