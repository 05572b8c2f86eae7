"""The game-over screen as a desktop program: a window moved over it and away again leaves the
score and "GAME OVER" in place, and an interrupt (Ctrl+C in the terminal) ends the game at once,
as it ends any program."""
import signal
import sys
import time

import xharness
from xharness import check

from screen import FINAL_SCORE, GAME_OVER, WHITE, YELLOW, text_box

GREEN = (0, 255, 0)


with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    g.key_down("Left")
    shown = g.wait_for(lambda img: img.count(WHITE, text_box(GAME_OVER, 9)) > 0
                       and img.count(YELLOW) == 0, timeout=30)
    g.key_up("Left")

    g.cover_and_uncover()
    time.sleep(1.0)
    img = g.screenshot()
    check(img.count(GREEN) == 0, "the covering window's pixels stayed on the game-over screen",
          img)
    for box in (text_box(GAME_OVER, 9), text_box(FINAL_SCORE, 1)):
        check(img.count(WHITE, box) == shown.count(WHITE, box),
              f"the game-over screen did not come back in {box}", img)

    g.process.send_signal(signal.SIGINT)
    code = g.wait_exit(timeout=5)
    check(code == -signal.SIGINT, f"an interrupt ended the game with {code}, not by the signal")
    print("ok")
