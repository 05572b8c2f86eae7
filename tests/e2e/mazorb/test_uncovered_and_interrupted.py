"""The game-over screen as a desktop program: a window moved over it and away again leaves the
score and "GAME OVER" in place, and an interrupt (Ctrl+C in the terminal) ends the game at once,
as it ends any program."""
import signal
import sys

import xharness
from xharness import check

from screen import game_over_shown, game_over_texts

with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    texts = game_over_texts(g.key_held_until("Left", game_over_shown, "no game-over screen"))

    g.cover_and_uncover()
    g.wait_for(lambda img: img.count(xharness.COVER) == 0 and game_over_texts(img) == texts,
               lambda img: f"after a cover, {img.count(xharness.COVER)} pixels of it stayed and "
               f"the game-over texts show {game_over_texts(img)} white pixels, not {texts}")

    g.process.send_signal(signal.SIGINT)
    code = g.wait_exit()
    check(code == -signal.SIGINT, f"an interrupt ended the game with {code}, not by the signal")
    print("ok")
