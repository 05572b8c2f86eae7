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


def _start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        # -noreset: a client connecting while the last one leaves must not meet a server reset.
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    atexit.register(server.terminate)
    os.environ["DISPLAY"] = ":" + number


def ensure_display():
    if not os.environ.get("DISPLAY"):
        _start_xvfb()


class Image:
    """A screenshot in client coordinates."""

    def __init__(self, width, height, bgrx):
        self.width = width
        self.height = height
        self._data = bgrx

    def pixel(self, x, y):
        i = (y * self.width + x) * 4
        b, g, r = self._data[i], self._data[i + 1], self._data[i + 2]
        return (r, g, b)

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

    def __init__(self, bindir, name, args=()):
        ensure_display()
        self.name = name
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen([os.path.join(bindir, name), *args],
                                        stdin=subprocess.DEVNULL,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.display = display.Display()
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

    def wait_window(self, title, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.running():
                raise AssertionError(f"{self.name} ended with {self.process.returncode} "
                                     f"before its window appeared: {self.log()}")
            window = self._find(self.display.screen().root, title)
            if window is not None:
                self.window = window
                self.display.sync()
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                self.display.sync()
                time.sleep(0.3)
                return window
            time.sleep(0.1)
        raise AssertionError(f"no window captioned {title!r} within {timeout} s")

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

    def screenshot(self):
        width, height = self.client_size()
        raw = self.window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Image(width, height, raw.data)

    def wait_for(self, predicate, timeout=20, interval=0.1):
        """Polls screenshots until predicate(image) holds; returns that image."""
        deadline = time.time() + timeout
        image = self.screenshot()
        while not predicate(image):
            if time.time() > deadline:
                raise AssertionError("the screen did not show what was expected in time")
            time.sleep(interval)
            image = self.screenshot()
        return image

    # Input

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True)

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

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} did not end within {timeout} s")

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
