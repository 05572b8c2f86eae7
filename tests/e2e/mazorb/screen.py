"""What the mazorb screen shows, read from screenshots."""

WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)

# Top-left corners of the texts; the built-in font is 8 x 16 per character.
SCORE_LINE = (320, 20)
GAME_OVER = (400, 200)
FINAL_SCORE = (400, 160)


def text_box(corner, characters):
    x, y = corner
    return (x, y, x + 8 * characters, y + 16)


def game_over_shown(img):
    """The game-over screen: "GAME OVER" drawn, the ball gone."""
    return img.count(WHITE, text_box(GAME_OVER, 9)) > 0 and img.count(YELLOW) == 0


def game_over_texts(img):
    """White pixels of "GAME OVER" and of the final score's first digit."""
    return [img.count(WHITE, box) for box in (text_box(GAME_OVER, 9), text_box(FINAL_SCORE, 1))]


def paddle_span(img, row=361):
    """First and last x of the white paddle on a row of its band, or None."""
    xs = [x for x in range(img.width) if img.pixel(x, row) == WHITE]
    return (xs[0], xs[-1]) if xs else None


def dots_shown(img):
    """Every dot of the visible columns still on the grid is a white centre pixel."""
    return all(img.pixel(48 + 96 * c, 48 + 24 * r) == WHITE for c in range(8) for r in range(10))
