"""What the ruttenfort screen shows before the first wave, read from screenshots."""

TITLE = "Ruttenfort!"
WHITE = (255, 255, 255)
MAGENTA = (255, 0, 255)

# "Press Enter to start", 160 x 16 at (240, 40).
START_TEXT = (240, 40, 400, 56)
# The player, a magenta 32 x 32 square, drops from (32, 32) onto the platform of row 7.
PLAYER_AT_REST = (32, 192, 64, 224)


def start_text_shown(img):
    return img.count(WHITE, START_TEXT) > 50


def player_at_rest(img):
    """The start screen once the player has landed; from then on it stands still."""
    return start_text_shown(img) and img.count(MAGENTA, PLAYER_AT_REST) == 32 * 32
