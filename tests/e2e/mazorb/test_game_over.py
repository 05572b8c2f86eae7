"""The ball lost past a paddle held away: the score and "GAME OVER" until a key is pressed."""
import sys
import time

import xharness
from xharness import check
from screen import FINAL_SCORE, GAME_OVER, SCORE_LINE, WHITE, YELLOW, text_box

with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    # The ball goes up to the top wall and comes back after about six seconds.
    g.key_down("Left")

    def game_over(img):
        return (img.count(WHITE, text_box(GAME_OVER, len("GAME OVER"))) > 0
                and img.count(YELLOW) == 0)

    img = g.wait_for(game_over, timeout=30)
    g.key_up("Left")
    check(img.count(WHITE, text_box(FINAL_SCORE, 1)) > 0, "no score at (400, 160)")
    check(img.count(WHITE, text_box(SCORE_LINE, len("Punkte: "))) == 0,
          "the score line is still shown")
    check(img.count(WHITE, (0, 0, 400, 400)) == 0, "white left of x 400 on the game-over screen")
    check(img.count(WHITE, (400, 176, 800, 200)) == 0, "white between the score and GAME OVER")
    check(img.count(WHITE, (400, 216, 800, 400)) == 0, "white below GAME OVER")

    g.close_request()
    time.sleep(1.0)
    check(g.running(), f"a close request ended the game-over screen: {g.log()}")
    check(g.screenshot().count(WHITE, text_box(GAME_OVER, 9)) > 0, "GAME OVER is gone")

    g.key("space")
    code = g.wait_exit(timeout=10)
    check(code == 0, f"a key on the game-over screen ended the game with {code}, not 0")
