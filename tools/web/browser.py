"""Headless Chromium driven through the DevTools protocol (Debian's python3-websocket): a
page at a phone's size and pixel ratio with touch, its console lines, screenshots and
JavaScript. Chromium is found on PATH or in ORO_CHROMIUM."""

import base64
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websocket


class BrowserError(RuntimeError):
    pass


def chromium_path():
    path = os.environ.get("ORO_CHROMIUM") or shutil.which("chromium") or shutil.which(
        "chromium-browser")
    if not path:
        raise BrowserError("no chromium on PATH (or in ORO_CHROMIUM)")
    return path


class Browser:
    """One Chromium with one page; `with Browser() as browser:` ends it."""

    def __init__(self, width=360, height=800, scale=2, timeout=60):
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="oro-chromium-")
        flags = ["--headless=new", "--use-gl=angle", "--use-angle=swiftshader",
                 "--enable-unsafe-swiftshader", "--no-first-run", "--disable-quic",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-extensions", "--mute-audio",
                 "--autoplay-policy=no-user-gesture-required",
                 "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                 f"--user-data-dir={self.profile}", f"--window-size={width},{height}"]
        # Chromium refuses to start as root without it; users never are.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([chromium_path(), *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []
        self._events = []
        self._next_id = 0
        self.socket = websocket.create_connection(self._page_socket(), timeout=timeout,
                                                  suppress_origin=True)
        for domain in ("Runtime", "Page", "Log"):
            self.call(f"{domain}.enable")
        self.resize(width, height, scale)
        self.use_touch(True)

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + self.timeout
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BrowserError("chromium did not open its DevTools port")
            time.sleep(0.05)
        port = open(port_file).read().split()[0]
        while True:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
                pages = [t for t in json.load(answer) if t["type"] == "page"]
            if pages:
                return pages[0]["webSocketDebuggerUrl"]
            if time.monotonic() > deadline:
                raise BrowserError("chromium opened no page")
            time.sleep(0.05)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, **params):
        self._next_id += 1
        message_id = self._next_id
        self.socket.send(json.dumps({"id": message_id, "method": method, "params": params}))
        while True:
            message = self._receive()
            if message.get("id") == message_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})

    def _receive(self, timeout=None):
        self.socket.settimeout(timeout or self.timeout)
        message = json.loads(self.socket.recv())
        if "method" in message:
            self._note(message)
        return message

    def _note(self, event):
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.console.append(("error", text))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            self.console.append((entry["level"], entry.get("text", "")))

    def pump(self, seconds):
        """Takes the events of `seconds` of wall time."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            try:
                self._receive(timeout=left)
            except websocket.WebSocketTimeoutException:
                break

    def wait_for(self, condition, timeout, what):
        """Takes events until `condition()` holds; BrowserError after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for {what}")
            self.pump(0.1)

    def wait_for_line(self, pattern, timeout, start=0):
        """The first console line from `start` on that contains `pattern`."""
        found = []

        def seen():
            found[:] = [t for _, t in self.console[start:] if pattern in t]
            return bool(found)

        self.wait_for(seen, timeout, f"a console line with {pattern!r}")
        return found[0]

    def resize(self, width, height, scale):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.scale = scale

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def hide(self):
        """Hides the page behind a new tab, as a phone does when another app comes up."""
        self._cover = self.call("Target.createTarget", url="about:blank")["targetId"]

    def show(self):
        """Closes the tab that hid the page and brings the page back."""
        self.call("Target.closeTarget", targetId=self._cover)
        self.call("Page.bringToFront")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def touch(self, kind, x, y):
        """kind: touchStart, touchMove or touchEnd, at CSS pixels."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        self.pump(0.1)
        self.touch("touchEnd", x, y)

    def drag(self, x, y, dx, dy, steps=8, seconds=0.3):
        self.touch("touchStart", x, y)
        for step in range(1, steps + 1):
            self.pump(seconds / steps)
            self.touch("touchMove", x + dx * step / steps, y + dy * step / steps)
        self.pump(0.05)
        self.touch("touchEnd", x + dx, y + dy)

    def use_touch(self, enabled):
        """Whether the page gets touch events (a phone) or the mouse's (a desktop)."""
        self.call("Emulation.setTouchEmulationEnabled", enabled=enabled, maxTouchPoints=5)

    def mouse(self, kind, x, y):
        """kind: mousePressed, mouseMoved (with the left button held) or mouseReleased."""
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                  buttons=0 if kind == "mouseReleased" else 1, clickCount=1)

    def mouse_drag(self, x, y, dx, dy, steps=8, seconds=0.3):
        self.mouse("mousePressed", x, y)
        for step in range(1, steps + 1):
            self.pump(seconds / steps)
            self.mouse("mouseMoved", x + dx * step / steps, y + dy * step / steps)
        self.mouse("mouseReleased", x + dx, y + dy)

    def key(self, name, code):
        """Presses and releases a key: its DOM name and Windows key code (Escape, 27)."""
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=code)

    def screenshot(self, file=None):
        """The page as a Png; written to `file` too when given."""
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        if file:
            with open(file, "wb") as out:
                out.write(data)
        return Png(data)


class Png:
    """The pixels of an 8-bit RGB or RGBA PNG without interlacing, as Chromium writes them."""

    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise BrowserError("not a PNG")
        position, idat = 8, b""
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                if depth != 8 or colour not in (2, 6):
                    raise BrowserError(f"PNG of depth {depth} and colour type {colour}")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                idat += body
            position += 12 + length
        self.rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        stride, step = self.width * self.channels, self.channels
        rows, previous, at = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
            at += 1 + stride
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                up, corner = previous[i], previous[i - step] if i >= step else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 255
                elif kind == 2:
                    row[i] = (row[i] + up) & 255
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                    row[i] = (row[i] + predictor) & 255
            rows.append(row)
            previous = row
        return rows

    def pixel(self, x, y):
        row, at = self.rows[int(y)], int(x) * self.channels
        return tuple(row[at:at + 3])
