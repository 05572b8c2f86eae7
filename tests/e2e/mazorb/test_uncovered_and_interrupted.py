"""The game-over screen as a desktop program: a window moved over it and away again leaves the
score and "GAME OVER" in place, and an interrupt (Ctrl+C in the terminal) ends the game at once,
as it ends any program."""
import signal
import sys

import xharness
from xharness import check

from screen import FINAL_SCORE, GAME_OVER, WHITE, YELLOW, text_box

GREEN = (0, 255, 0)


with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    shown = g.key_held_until("Left", lambda img: img.count(WHITE, text_box(GAME_OVER, 9)) > 0
                             and img.count(YELLOW) == 0, "no game-over screen")
    boxes = (text_box(GAME_OVER, 9), text_box(FINAL_SCORE, 1))
    texts = [shown.count(WHITE, box) for box in boxes]

    g.cover_and_uncover()
    g.wait_for(lambda img: img.count(GREEN) == 0
               and [img.count(WHITE, box) for box in boxes] == texts,
               lambda img: f"after a cover, {img.count(GREEN)} green pixels stayed and the texts "
               f"in {boxes} show {[img.count(WHITE, box) for box in boxes]} white pixels, "
               f"not {texts}")

    g.process.send_signal(signal.SIGINT)
    code = g.wait_exit()
    check(code == -signal.SIGINT, f"an interrupt ended the game with {code}, not by the signal")
    print("ok")
