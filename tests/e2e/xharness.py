"""Drives a window game as a player would: a real X server (Xvfb), keys and mouse through
xdotool, screenshots and the close request through python3-xlib."""

import atexit
import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import Xlib.error
from Xlib import X, display, protocol


# Set to 1 to watch the tests on the display that DISPLAY names; by default each test runs in an X
# server of its own, so that tests run side by side never share windows, keys or focus.
WATCH_VARIABLE = "GAMES_TEST_ON_DISPLAY"

# Seconds that a test waits for a state it expects before it fails: far more than a busy machine
# needs, far less than the test's own timeout.
DEADLINE = 60

# The colour of the window that cover_and_uncover maps over a game's.
COVER = (0, 255, 0)


def start_xvfb(depth=24):
    """Starts an X server of this process's own and returns its display name; it ends with the
    process."""
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        # -noreset: a client connecting while the last one leaves must not meet a server reset.
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"1280x1024x{depth}", "-nolisten",
         "tcp", "-noreset"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    atexit.register(server.terminate)
    return ":" + number


_own_display = None


def ensure_display():
    """Points DISPLAY at this process's own X server, started on first use, unless the tests are
    to be watched on the current display."""
    global _own_display
    if os.environ.get(WATCH_VARIABLE) == "1" and os.environ.get("DISPLAY"):
        return os.environ["DISPLAY"]
    if _own_display is None:
        _own_display = start_xvfb()
    os.environ["DISPLAY"] = _own_display
    return _own_display


class Image:
    """A screenshot in client coordinates, read as 8-bit (r, g, b): a ZPixmap of any depth whose
    pixels hold red, green and blue in bit fields, each field's value looked up in its table."""

    def __init__(self, width, height, data, bits_per_pixel, masks, tables):
        self.width = width
        self.height = height
        self._data = data
        self._step = bits_per_pixel // 8
        self._stride = -(-width * self._step // 4) * 4
        self._fields = [(mask, (mask & -mask).bit_length() - 1, table)
                        for mask, table in zip(masks, tables)]
        # Bits of red, green and blue that the window's pixels have.
        self.channel_bits = [(len(table) - 1).bit_length() for table in tables]

    def pixel(self, x, y):
        at = y * self._stride + x * self._step
        value = int.from_bytes(self._data[at:at + self._step], "little")
        return tuple(table[(value & mask) >> shift] for mask, shift, table in self._fields)

    def count(self, colour, box=None):
        """Pixels of exactly this colour, in the whole image or in (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if self.pixel(x, y) == colour)

    def save_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.pixel(x, y))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


class Game:
    """One run of a game binary in its own window."""

    def __init__(self, bindir, name, args=(), display_name=None):
        display_name = display_name or ensure_display()
        self.name = name
        self.display_name = display_name
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([os.path.join(bindir, name), *args],
                                        stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=subprocess.STDOUT,
                                        env={**os.environ, "DISPLAY": display_name})
        self.display = display.Display(display_name)
        self.window = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.display.close()
        return False

    # Window

    def wait_window(self, title):
        deadline = time.monotonic() + DEADLINE
        while time.monotonic() < deadline:
            if not self.running():
                raise AssertionError(f"{self.name} ended with {self.process.returncode} "
                                     f"before its window appeared: {self.log()}")
            window = self._find(self.display.screen().root, title)
            if window is not None:
                self.window = window
                self.display.sync()
                # Keys sent from now on reach the window, whenever the game takes them up.
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                self.display.sync()
                return window
            time.sleep(0.1)
        raise AssertionError(f"no window captioned {title!r} within {DEADLINE} s")

    def _find(self, parent, title):
        # Windows come and go while the tree is walked: one that is gone is skipped.
        try:
            children = parent.query_tree().children
        except Xlib.error.XError:
            return None
        for child in children:
            try:
                attributes = child.get_attributes()
                if attributes.map_state == X.IsViewable and self.title(child) == title:
                    return child
            except Xlib.error.XError:
                continue
            found = self._find(child, title)
            if found is not None:
                return found
        return None

    def title(self, window=None):
        window = window or self.window
        net_name = window.get_full_property(self.display.intern_atom("_NET_WM_NAME"),
                                            self.display.intern_atom("UTF8_STRING"))
        if net_name is not None:
            return net_name.value.decode("utf-8")
        name = window.get_wm_name()
        return name.decode("latin-1") if isinstance(name, bytes) else name

    def client_size(self):
        geometry = self.window.get_geometry()
        return (geometry.width, geometry.height)

    def resize(self, width, height):
        """What a tiling window manager does to any window, whatever its size hints say."""
        self.window.configure(width=width, height=height)
        self.display.sync()
        deadline = time.monotonic() + DEADLINE
        while self.client_size() != (width, height):
            if time.monotonic() > deadline:
                raise AssertionError(f"the window did not take the size {width} x {height}")
            time.sleep(0.05)

    def cover_and_uncover(self):
        """Maps a window of the colour COVER over the game's window until the screen shows it,
        then takes it away."""
        self._on_window(self._cover_and_uncover)

    def _cover_and_uncover(self):
        root = self.display.screen().root
        origin = root.translate_coords(self.window, 0, 0)
        width, height = self.client_size()
        colour = self.display.screen().default_colormap.alloc_color(
            *(channel * 257 for channel in COVER)).pixel
        cover = root.create_window(origin.x, origin.y, width, height, 0, X.CopyFromParent,
                                   background_pixel=colour, override_redirect=True)
        cover.map()
        self.display.sync()
        deadline = time.monotonic() + DEADLINE
        while self._root_pixel(origin.x + width // 2, origin.y + height // 2) != COVER:
            if time.monotonic() > deadline:
                raise AssertionError("the covering window did not appear")
            time.sleep(0.1)
        cover.unmap()
        cover.destroy()
        self.display.sync()

    def screenshot(self):
        """The window's client area as the screen shows it."""
        return self._on_window(self._screenshot)

    def _on_window(self, action):
        """Runs action; where the game has ended and its window is gone, the test fails at once
        with how it ended."""
        try:
            return action()
        except Xlib.error.XError:
            if self.running():
                raise
            check(False, f"{self.name} ended with {self.process.returncode}: {self.log()!r}")

    def _screenshot(self):
        width, height = self.client_size()
        attributes = self.window.get_attributes()
        return self._image(self.window, (0, 0, width, height),
                           self._visual_by_id(attributes.visual), attributes.colormap)

    def _root_pixel(self, x, y):
        """A pixel as the screen shows it, whichever window covers it."""
        screen = self.display.screen()
        visual = self._visual_by_id(screen.root_visual)
        return self._image(screen.root, (x, y, 1, 1), visual, screen.default_colormap).pixel(0, 0)

    def _image(self, drawable, box, visual, colormap):
        raw = drawable.get_image(*box, X.ZPixmap, 0xFFFFFFFF)
        bits = next(f.bits_per_pixel for f in self.display.display.info.pixmap_formats
                    if f.depth == raw.depth)
        masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
        return Image(box[2], box[3], raw.data, bits, masks,
                     [self._colour_table(visual, colormap, mask, i) for i, mask in enumerate(masks)])

    def _colour_table(self, visual, colormap, mask, channel):
        """8-bit values of one channel's field values, as the display shows them: a DirectColor
        visual looks each up in the window's colour map, a TrueColor one scales it."""
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        if visual.visual_class != X.DirectColor:
            return [(v * 510 + top) // (2 * top) for v in range(top + 1)]
        colours = colormap.query_colors([v << shift for v in range(top + 1)])
        return [(c.red, c.green, c.blue)[channel] >> 8 for c in colours]

    def _visual_by_id(self, visual_id):
        for depth in self.display.screen().allowed_depths:
            for visual in depth.visuals:
                if visual.visual_id == visual_id:
                    return visual
        raise AssertionError(f"the visual {visual_id:#x} is not on the screen")

    def poll(self, predicate, timeout=DEADLINE, interval=0.1):
        """Takes screenshots until predicate(image) holds or the timeout passes; returns the last
        one, for a check to tell what it shows."""
        return self._poll(predicate, timeout, interval)[1]

    def _poll(self, predicate, timeout, interval):
        """Whether predicate held before the timeout passed, and the last screenshot."""
        deadline = time.monotonic() + timeout
        while True:
            image = self.screenshot()
            if predicate(image):
                return True, image
            if time.monotonic() >= deadline:
                return False, image
            time.sleep(interval)

    def wait_for(self, predicate, failure, timeout=DEADLINE, interval=0.1):
        """Polls screenshots until predicate(image) holds, and returns that image. When the
        timeout passes first, the test fails with failure: a text, or a function of the last
        image that tells what it shows."""
        held, image = self._poll(predicate, timeout, interval)
        if not held:
            message = failure(image) if callable(failure) else failure
            check(False, f"{message} (after {timeout} s)", image)
        return image

    # Input

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True,
                       env={**os.environ, "DISPLAY": self.display_name})

    def key(self, name):
        self._xdotool("key", name)

    def key_down(self, name):
        self._xdotool("keydown", name)

    def key_up(self, name):
        self._xdotool("keyup", name)

    def mouse_move(self, x, y):
        self._xdotool("mousemove", "--window", str(self.window.id), str(x), str(y))

    def mouse_down(self, button):
        self._xdotool("mousedown", str(button))

    def mouse_up(self, button):
        self._xdotool("mouseup", str(button))

    def click(self, button):
        self._xdotool("click", str(button))

    # The games read held keys and buttons once a pass: each stays down until the screen shows
    # that a pass has seen it.

    def key_held_until(self, name, predicate, failure):
        self.key_down(name)
        image = self.wait_for(predicate, failure)
        self.key_up(name)
        return image

    def button_held_until(self, button, predicate, failure):
        self.mouse_down(button)
        image = self.wait_for(predicate, failure)
        self.mouse_up(button)
        return image

    def close_request(self):
        """What a window manager sends for the close button."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(event, event_mask=X.NoEventMask)
        self.display.sync()

    # Process

    def running(self):
        return self.process.poll() is None

    def wait_exit(self):
        try:
            return self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} did not end within {DEADLINE} s")

    def log(self):
        self.output.seek(0)
        return self.output.read().decode("utf-8", "replace")


def check(condition, message, img=None):
    """Fails the test with a message a reader can act on, keeping the screenshot that shows it."""
    if condition:
        return
    if img is not None:
        path = tempfile.NamedTemporaryFile(prefix="e2e_", suffix=".png", delete=False).name
        img.save_png(path)
        message += f" (screenshot: {path})"
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)
