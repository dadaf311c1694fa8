"""The real game in a real window, for the playthrough test and the benchmark's long runs: a virtual X display of
its own, the screen's pixels, and the game driven by xdotool as a player would."""
import ctypes
import os
import shutil
import signal
import struct
import subprocess
import time
import zlib

WIDTH, HEIGHT = 1280, 720


class Failure(Exception):
    pass


class Screen:
    """Reads pixels off the display's root window through Xlib, which the game's own window system brings."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"cannot open display {display} to read the screen")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def pixels(self, left, top, right, bottom):
        """Rows of (r, g, b) of the box."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.display, self.root, left, top, right - left, bottom - top, all_planes,
                                   z_pixmap)
        if not image:
            raise Failure("cannot read the screen")
        try:
            rows = []
            for y in range(bottom - top):
                row = []
                for x in range(right - left):
                    p = self.x11.XGetPixel(image, x, y)
                    row.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
                rows.append(row)
            return rows
        finally:
            self.x11.XDestroyImage(image)

    def saturation(self, box):
        """The mean colourfulness of a box, 0 for greys to 1 for pure colours."""
        rows = self.pixels(*box)
        values = [(max(p) - min(p)) / max(p) if max(p) else 0 for row in rows for p in row]
        return sum(values) / len(values)

    def save(self, path):
        rows = self.pixels(0, 0, WIDTH, HEIGHT)
        raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                       chunk(b"IEND", b""))

    def close(self):
        self.x11.XCloseDisplay(self.display)


def own_display():
    """A virtual X server that picks a free display itself; (process, ':N'), or None without Xvfb."""
    if not shutil.which("Xvfb"):
        return None
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as pipe:
        while not number.endswith(b"\n"):
            byte = pipe.read(1)
            if not byte:
                break
            number += byte
    if not number.strip().isdigit():
        server.kill()
        server.wait()
        return None
    return server, ":" + number.strip().decode()


class Game:
    """The game started with `arguments` after --data and `environment` over this one, its output in `log_path`."""

    def __init__(self, binary, data, display, log_path, arguments=(), environment=None):
        self.log_path = log_path
        env = dict(os.environ, DISPLAY=display, **(environment or {}))
        with open(log_path, "w") as log:
            self.process = subprocess.Popen([binary, "--data", data, *arguments], stdout=log,
                                            stderr=subprocess.STDOUT, env=env)
        self.env = env

    def log(self):
        with open(self.log_path) as file:
            return file.read()

    def wait_for_line(self, text, limit):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if text in self.log():
                return
            if self.process.poll() is not None:
                raise Failure(f"the game ended ({self.process.returncode}) before '{text}':\n{self.log()}")
            time.sleep(0.05)
        raise Failure(f"no '{text}' within {limit} s:\n{self.log()}")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def keys(self, *names):
        self.xdotool("key", "--delay", "60", *names)

    def click(self, place):
        self.xdotool("mousemove", *place, "click", "1")

    def drag(self, start, end, steps=6):
        self.xdotool("mousemove", *start, "mousedown", "1")
        time.sleep(0.1)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            self.xdotool("mousemove", x, y)
            time.sleep(0.03)
        self.xdotool("mouseup", "1")

    def resident_megabytes(self, field="VmRSS"):
        """The game's resident memory, as the system counts it (VmHWM: the most it has been)."""
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024
        return 0

    def quit(self):
        """Ends the game as the system does at logout, and checks that it ends well."""
        self.process.send_signal(signal.SIGTERM)
        try:
            code = self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game did not end within 20 s of being asked")
        if code != 0:
            raise Failure(f"the game ended with {code}:\n{self.log()}")


def stop(game, *helpers):
    """Ends the game if it still runs, then the processes started for it (a window manager, the display)."""
    if game and game.process.poll() is None:
        game.process.kill()
        game.process.wait()
    for helper in helpers:
        if helper:
            helper.terminate()
            helper.wait()
