"""Both window games on X displays of depth 16, 24 and 30, as desktops have them: each opens and
draws the same frame as on 24 bits, within what the display's bits a channel can show. Where
nothing can draw (depth 8, or depth 30 with the texture it is drawn through turned off or without
an OpenGL driver), each ends at once with one line that names the cause, and exit code 1."""
import os
import re
import subprocess
import sys
import tempfile

import xharness
from xharness import check

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "mazorb"))
sys.path.insert(0, os.path.join(HERE, "..", "ruttenfort"))
from ruttenfort_screen import TITLE, player_at_rest  # noqa: E402
from screen import SCORE_LINE, WHITE, YELLOW, dots_shown, text_box  # noqa: E402

BLACK = (0, 0, 0)
DEPTHS = (16, 24, 30)


def start_screen(bindir, depth):
    """ruttenfort's frame before Enter once the player has landed, or the last one seen."""
    with xharness.Game(bindir, "ruttenfort", display_name=xharness.start_xvfb(depth)) as g:
        g.wait_window(TITLE)
        img = g.poll(player_at_rest)
        g.key("Escape")
        check(g.wait_exit() == 0, f"Escape at depth {depth} did not end ruttenfort with 0")
        return img


def differences(img, reference):
    """Pixels further from the reference than the image's bits a channel explain."""
    tolerances = [(1 << (8 - bits)) - 1 if bits < 8 else 0 for bits in img.channel_bits]
    return [(x, y) for y in range(reference.height) for x in range(reference.width)
            if any(abs(a - b) > t for a, b, t in
                   zip(img.pixel(x, y), reference.pixel(x, y), tolerances))]


def check_ruttenfort(bindir):
    reference = start_screen(bindir, 24)
    check(player_at_rest(reference), "at depth 24, ruttenfort's player did not come to rest on "
          f"row 7 within {xharness.DEADLINE} s", reference)
    for depth in (16, 30):
        img = start_screen(bindir, depth)
        off = differences(img, reference)
        check(not off, f"ruttenfort at depth {depth} differs from depth 24 in {len(off)} pixels, "
              f"the first at {off[:1]}", img)


def check_mazorb(bindir, depth):
    """The first frames: black ground, white dots, paddle and score, a yellow ball."""
    with xharness.Game(bindir, "mazorb", display_name=xharness.start_xvfb(depth)) as g:
        g.wait_window("Vextra#63 - Mazorb")
        img = g.wait_for(lambda shot: shot.count(WHITE, (400, 359, 464, 363)) == 64 * 4,
                         f"no whole white paddle at (400, 359) at depth {depth}")
        check(dots_shown(img), f"a dot is missing at depth {depth}", img)
        check(img.count(YELLOW) > 0, f"no yellow ball at depth {depth}", img)
        check(img.count(WHITE, text_box(SCORE_LINE, len("Punkte: 0"))) > 0,
              f"no score text at depth {depth}", img)
        others = img.width * img.height - img.count(WHITE) - img.count(YELLOW)
        check(img.count(BLACK) == others,
              f"at depth {depth}, {others - img.count(BLACK)} pixels are neither black, white "
              "nor yellow", img)
        g.key("Escape")
        check(g.wait_exit() == 0, f"Escape at depth {depth} did not end mazorb with 0")


def check_cannot_draw(bindir, no_drivers):
    cases = [  # depth, environment, the line after "<game>: cannot draw on the display ...: "
        (8, {}, re.escape("its depth of 8 bits a pixel cannot be drawn on (16, 24 and 30 can)")),
        (30, {"SDL_FRAMEBUFFER_ACCELERATION": "0"},
         re.escape("its depth of 30 bits a pixel is drawn on only through a texture, which "
                   "SDL_FRAMEBUFFER_ACCELERATION=0 turns off")),
        # What the driver says of its failure follows in brackets.
        (30, {"LIBGL_DRIVERS_PATH": no_drivers},
         re.escape("its depth of 30 bits a pixel is drawn on through OpenGL, which did not "
                   "start (") + r"[^\n]+\)"),
    ]
    displays = {depth: xharness.start_xvfb(depth) for depth in (8, 30)}
    for depth, environment, cause in cases:
        display = displays[depth]
        for game in ("ruttenfort", "mazorb"):
            done = subprocess.run([os.path.join(bindir, game)], stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=xharness.DEADLINE,
                                  env={**os.environ, **environment, "DISPLAY": display})
            line = re.escape(f"{game}: cannot draw on the display DISPLAY={display}: ") + cause
            check(done.returncode == 1 and done.stdout == b""
                  and re.fullmatch(line + "\n", done.stderr.decode()),
                  f"{game} at depth {depth} with {environment} ended with {done.returncode} "
                  f"and said {done.stdout!r} and {done.stderr!r}")


def main():
    bindir = sys.argv[1]
    check_ruttenfort(bindir)
    for depth in DEPTHS:
        check_mazorb(bindir, depth)
    with tempfile.TemporaryDirectory() as no_drivers:
        check_cannot_draw(bindir, no_drivers)
    print("ok")


if __name__ == "__main__":
    main()
