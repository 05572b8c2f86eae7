"""Playing: the window, the first frames, the paddle on the arrow keys, Escape."""
import sys

import xharness
from xharness import check
from screen import SCORE_LINE, WHITE, YELLOW, dots_shown, paddle_span, text_box

with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    check(g.client_size() == (800, 400), f"client size {g.client_size()}, not (800, 400)")

    # The ball starts on the paddle's corner and leaves upward, uncovering the paddle within a
    # few passes; it comes back after seconds.
    paddle = (400, 359, 464, 363)
    img = g.wait_for(lambda shot: shot.count(WHITE, paddle) == 64 * 4,
                     "no whole white paddle at (400, 359)")
    check(paddle_span(img) == (400, 463), f"paddle spans {paddle_span(img)}, not 400 to 463")
    check(img.count(WHITE, (0, 358, 800, 359)) == 0, "white above the paddle's top row 359")
    check(img.count(YELLOW) > 0, "no yellow ball on screen")
    check(dots_shown(img), "a dot of the grid is missing at the start")
    check(img.count(WHITE, text_box(SCORE_LINE, len("Punkte: 0"))) > 0,
          "no score text at (320, 20)")
    check(img.count(WHITE, (300, 0, 800, 20)) == 0, "white above the score text's top at y 20")
    check(img.count(WHITE, (300, 20, 320, 36)) == 0, "white left of the score text at x 320")

    def moved(img, beyond):
        span = paddle_span(img)
        return span is not None and beyond(span[0])

    img = g.key_held_until("Left", lambda shot: moved(shot, lambda x: x < 400),
                           lambda shot: f"Left held did not move the paddle left: "
                           f"{paddle_span(shot)}")
    left = paddle_span(img)
    check(left[1] - left[0] == 63, f"the paddle moved left is {left}, not 64 pixels wide")

    img = g.key_held_until("Right", lambda shot: moved(shot, lambda x: x > left[0]),
                           lambda shot: f"Right held did not move the paddle right of {left}: "
                           f"{paddle_span(shot)}")
    right = paddle_span(img)
    check(right[1] - right[0] == 63, f"the paddle moved right is {right}, not 64 pixels wide")
    check((right[0] - 400) % 5 == 0, f"paddle at {right[0]}, not on its 5-pixel steps from 400")

    g.key("Escape")
    code = g.wait_exit()
    check(code == 0, f"Escape ended the game with exit code {code}, not 0")
