"""Closing the window during play ends the game with exit code 0."""
import sys

import xharness
from xharness import check

with xharness.Game(sys.argv[1], "mazorb") as g:
    g.wait_window("Vextra#63 - Mazorb")
    g.close_request()
    code = g.wait_exit()
    check(code == 0, f"closing the window ended the game with exit code {code}, not 0")
