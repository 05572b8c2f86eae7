"""The game-over screen as a desktop program: a window moved over it and away again leaves the
score and "GAME OVER" in place, and an interrupt (Ctrl+C in the terminal) ends the game at once,
as it ends any program."""
import signal
import sys
import time

import xharness
from xharness import check
from Xlib import X

from screen import FINAL_SCORE, GAME_OVER, WHITE, YELLOW, text_box

GREEN = (0, 255, 0)


def cover_and_uncover(g):
    """Maps a green window over the game's window until the screen shows it, then takes it
    away."""
    root = g.display.screen().root
    origin = g.window.translate_coords(root, 0, 0)
    width, height = g.client_size()
    green = g.display.screen().default_colormap.alloc_color(0, 65535, 0).pixel
    cover = root.create_window(-origin.x, -origin.y, width, height, 0, X.CopyFromParent,
                               background_pixel=green, override_redirect=True)
    cover.map()
    g.display.sync()
    deadline = time.time() + 5
    while root.get_image(-origin.x + 400, -origin.y + 200, 1, 1, X.ZPixmap,
                         0xFFFFFFFF).data[:3] != bytes([0, 255, 0]):
        check(time.time() < deadline, "the covering window did not appear")
        time.sleep(0.1)
    cover.unmap()
    cover.destroy()
    g.display.sync()


with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    g.key_down("Left")
    shown = g.wait_for(lambda img: img.count(WHITE, text_box(GAME_OVER, 9)) > 0
                       and img.count(YELLOW) == 0, timeout=30)
    g.key_up("Left")

    cover_and_uncover(g)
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
