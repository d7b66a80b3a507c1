#!/usr/bin/env python3
"""The web build in headless Chromium (tools/web/browser.py, the DevTools protocol):
`web_test.py --web build/web --case NAME [--oro build/dev/oro] [--screenshots DIR]`.
Each case starts a server on a free port of 127.0.0.1 and a browser at a phone's size, and
fails on any console error line. Exits 77 (skipped) when the web build or the browser is not
there."""

import argparse
import functools
import http.server
import json
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

SKIPPED = 77
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))

try:
    from browser import BrowserError
except ImportError:  # no python3-websocket: main() skips
    BrowserError = RuntimeError

# Seconds a page may take to reach its home screen, and the bot its levels.
HOME_SECONDS = 60
AUTOPLAY_SECONDS = 300


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Game:
    """The page of the game in one browser, with the reads of its inspector."""

    def __init__(self, browser, address):
        self.browser = browser
        self.address = address

    def open(self, query):
        """Loads the page and waits for the home screen, the loading popup gone."""
        self.browser.navigate(f"{self.address}index.html?{query}")
        self.wait_for_home()

    def wait_for_home(self):
        self.browser.wait_for(
            lambda: self.ask({"cmd": "screens"}) == {"ok": True, "state": "State_Main", "popups": []},
            HOME_SECONDS, "the home screen")

    def ask(self, command):
        """The inspector's answer; not ok while the page (re)loads."""
        expression = (
            "typeof Module !== 'undefined' && Module.calledRun ? "
            f"Module.ccall('OroInspect', 'string', ['string'], [{json.dumps(json.dumps(command))}])"
            " : '{\"ok\": false, \"error\": \"not started\"}'")
        try:
            return json.loads(self.browser.evaluate(expression))
        except BrowserError as error:
            if "navigated" in str(error) or "context" in str(error):
                return {"ok": False, "error": "the page is loading"}
            raise

    def screen(self):
        return self.ask({"cmd": "screens"}).get("state")

    def wait_for_screen(self, state, seconds):
        self.browser.wait_for(lambda: self.screen() == state, seconds, f"the screen {state}")

    def wait_for_popup(self, popup, seconds):
        self.browser.wait_for(lambda: popup in self.ask({"cmd": "screens"}).get("popups", []),
                              seconds, f"the popup {popup}")

    def rect(self, path):
        """An object's rectangle in the canvas's pixels: x, y (top left), width, height."""
        objects = self.ask({"cmd": "find", "path": path}).get("objects", [])
        check(objects and objects[0]["rect"], f"{path} is not on the screen")
        return objects[0]["rect"]

    def centre(self, path):
        """The centre of an object's rectangle in CSS pixels."""
        x, y, w, h = self.rect(path)
        scale = self.browser.scale
        return (x + w / 2) / scale, (y + h / 2) / scale

    def hero_shape(self):
        answer = self.ask({"cmd": "hero"})
        check(answer.get("ok"), f"no hero: {answer}")
        return answer["scale"]

    def saved_files(self, data):
        return set(self.browser.evaluate(
            f"Module.FS.readdir('/data/{data}').filter(n => n !== '.' && n !== '..')"))


def console_errors(browser):
    return [text for kind, text in browser.console if kind == "error"]


def is_orange(pixel):
    r, g, b = pixel
    return r > 200 and 90 < g < 180 and b < 90


def is_sky(pixel):
    r, g, b = pixel
    return b > 180 and b > r + 40


def case_home(game, options):
    """The home screen at two phones' sizes and pixel ratios: the canvas fills the page at the
    device's pixels, the play control and the sky are where they belong."""
    for width, height, scale in ((360, 800, 2), (390, 844, 3)):
        game.browser.resize(width, height, scale)
        game.open(f"data=home{width}")
        canvas = game.browser.evaluate("[Module.canvas.width, Module.canvas.height]")
        check(canvas == [width * scale, height * scale],
              f"{width}x{height}@{scale}: the canvas is {canvas}")
        game.browser.pump(2)
        name = f"home-{width}x{height}.png"
        shot = game.browser.screenshot(os.path.join(options.screenshots, name))
        # The control's label is white: the probe goes left of it, on the button.
        x, y, w, h = game.rect("Canvas/State_Main/TapToPlay")
        button = shot.pixel(x + 0.08 * w, y + h / 2)
        check(is_orange(button), f"{name}: the play control is {button}")
        sky = shot.pixel(width * scale / 2, 180 * scale / 2)
        check(is_sky(sky), f"{name}: the sky is {sky}")


def case_play(game, options):
    """A touch on the play control starts a run; drags up and down change the hero's shape, a
    second finger does not; the back navigation is the back key."""
    browser = game.browser
    game.open("data=play&seed=3")
    browser.pump(1)  # the menu's entrance
    browser.tap(*game.centre("Canvas/State_Main/TapToPlay"))
    game.wait_for_screen("State_Playing", 10)
    check(game.hero_shape() == [1, 1, 1], f"the hero starts as {game.hero_shape()}")
    browser.drag(180, 500, 0, -120)
    tall = game.hero_shape()
    check(tall[1] > 1.3 and tall[0] < 0.7, f"after a drag up the hero is {tall}")
    browser.screenshot(os.path.join(options.screenshots, "run-360x800.png"))
    browser.drag(180, 300, 0, 240)
    wide = game.hero_shape()
    check(wide[1] < 0.7 and wide[0] > 1.3, f"after a drag down the hero is {wide}")
    # A second finger moving while the first holds still changes nothing.
    browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 100, "y": 400, "id": 1}])
    browser.call("Input.dispatchTouchEvent", type="touchStart",
                 touchPoints=[{"x": 100, "y": 400, "id": 1}, {"x": 250, "y": 600, "id": 2}])
    for step in range(1, 9):
        browser.pump(0.04)
        browser.call("Input.dispatchTouchEvent", type="touchMove",
                     touchPoints=[{"x": 100, "y": 400, "id": 1},
                                  {"x": 250, "y": 600 - 30 * step, "id": 2}])
    browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    browser.pump(0.2)
    check(game.hero_shape() == wide, f"a second finger reshaped the hero: {game.hero_shape()}")
    browser.evaluate("history.back()")
    game.wait_for_popup("Popup_Pause", 5)


# The native bot's line forms (tests/app/check_autoplay.py).
LEVEL = re.compile(r"^level (\d+): (Win|Lose) gems \+(\d+) keys (\d+) food (\d+) skill (-?\d+)$")
PROFILE = re.compile(r"^profile: level (\d+) gems (\d+) keys (\d+) food (\d+) skill (-?\d+) "
                     r"session (\d+) heroes (\d+) chests (\d+) spent (\d+) earned (\d+)$")
# What a new profile holds.
FIRST_SESSION_GEMS = 50


def case_mouse(game, options):
    """In a desktop's browser: a click on the play control starts a run, a drag with the mouse
    shapes the hero, Escape is the back key."""
    browser = game.browser
    browser.use_touch(False)
    game.open("data=mouse&seed=3")
    browser.pump(1)
    x, y = game.centre("Canvas/State_Main/TapToPlay")
    browser.mouse("mousePressed", x, y)
    browser.pump(0.1)
    browser.mouse("mouseReleased", x, y)
    game.wait_for_screen("State_Playing", 10)
    browser.mouse_drag(180, 500, 0, -120)
    tall = game.hero_shape()
    check(tall[1] > 1.3 and tall[0] < 0.7, f"after a mouse drag up the hero is {tall}")
    browser.key("Escape", 27)
    game.wait_for_popup("Popup_Pause", 5)


def autoplay_lines(lines):
    return [t for t in lines if t.startswith("level ") or t.startswith("profile: ")]


def native_autoplay(oro, levels, seed):
    """The native bot's lines and saved files on a new data folder."""
    with tempfile.TemporaryDirectory(prefix="oro-native-") as data:
        result = subprocess.run(
            [oro, "--headless", "--autoplay", str(levels), "--seed", str(seed), "--data-dir", data],
            capture_output=True, text=True, timeout=AUTOPLAY_SECONDS,
            env={**os.environ, "ALSOFT_DRIVERS": "null"})
        check(result.returncode == 0, f"native autoplay failed: {result.stderr[-2000:]}")
        names = {n for n in os.listdir(data) if not n.startswith(".")}
        return autoplay_lines(result.stdout.splitlines()), names


def case_autoplay(game, options):
    """?autoplay=3 wins three levels in the native bot's lines, on the native course; every file
    the desktop saves is saved under its name; a reload keeps the progress."""
    browser = game.browser
    # The native bot plays on a 720x1280 screen: the same here, as drags are in its pixels.
    browser.resize(360, 640, 2)
    browser.navigate(f"{game.address}index.html?data=bot&autoplay=3&seed=5")
    browser.wait_for_line("profile: ", AUTOPLAY_SECONDS)
    browser.wait_for_line("[Web] The game has ended", 10)
    lines = autoplay_lines([t for _, t in browser.console])
    check(len(lines) == 4 and all(": Win " in line for line in lines[:3]),
          "the bot's lines: " + "; ".join(lines))
    browser.wait_for(lambda: browser.evaluate("Module.oroSavedCopies") > 0, 10,
                     "a copy of the saved data in IndexedDB")
    web_files = game.saved_files("bot")
    levels = [LEVEL.match(line) for line in lines[:3]]
    profile = PROFILE.match(lines[3])
    check(all(levels) and profile, "the bot's lines are not the native form: " + "; ".join(lines))
    level, gems, *_, spent, earned = map(int, profile.groups())
    check(level == 4 and gems == FIRST_SESSION_GEMS + earned - spent,
          f"the profile's gems do not add up: {lines[3]}")
    check(earned >= sum(int(m.group(3)) for m in levels), f"earnings below the levels': {lines}")
    if options.oro:
        native_lines, native_files = native_autoplay(options.oro, 3, 5)
        # Gems and keys differ from the native run's (README: the web build); levels, outcomes,
        # food and skill do not.
        def course(line):
            match = LEVEL.match(line)
            return match and (match.group(1), match.group(2), match.group(5), match.group(6))
        check([course(n) for n in native_lines[:3]] == [course(w) for w in lines[:3]],
              "the page's levels differ from the native ones:\n" + "\n".join(lines) +
              "\nnative:\n" + "\n".join(native_lines))
        check(native_files <= web_files,
              f"saved on the desktop, not on the web: {sorted(native_files - web_files)}")
    browser.pump(1)
    game.open("data=bot")
    profile = game.ask({"cmd": "profile"})
    check(profile.get("level") == 4, f"after the reload the profile is {profile}")
    browser.screenshot(os.path.join(options.screenshots, "home-after-3-levels.png"))


def case_lifecycle(game, options):
    """The page hidden is the pause, which saves the profile into IndexedDB; shown again the
    game goes on; a reload right after finds the session saved."""
    browser = game.browser
    game.open("data=life")
    browser.pump(1)
    copies = browser.evaluate("Module.oroSavedCopies")
    start = len(browser.console)
    browser.hide()
    browser.wait_for_line("[Profile] Saved player profile", 10, start)
    browser.wait_for(lambda: browser.evaluate("Module.oroSavedCopies") > copies, 10,
                     "a copy of the saved data in IndexedDB")
    browser.show()
    browser.wait_for(lambda: browser.evaluate("document.visibilityState") == "visible", 10,
                     "the page shown")
    browser.pump(1)
    check(game.screen() == "State_Main", f"after the pause the screen is {game.screen()}")
    session = game.ask({"cmd": "profile"})["session"]
    browser.reload()
    game.wait_for_home()
    again = game.ask({"cmd": "profile"})["session"]
    check(again == session + 1, f"sessions {session} then {again} after the reload")


def case_quit(game, options):
    """The back navigation on the home screen asks to quit; yes ends the game, saved, and the
    page says so and offers a new game on the same data."""
    browser = game.browser
    game.open("data=quit")
    quit_game(game)
    check(not browser.evaluate("document.getElementById('ended').hidden"),
          "the page does not say that the game has ended")
    browser.screenshot(os.path.join(options.screenshots, "ended-360x800.png"))
    browser.tap(180, 400)
    game.wait_for_home()
    check(game.ask({"cmd": "profile"})["session"] == 2, "the new game is not the next session")


def case_corrupt_save(game, options):
    """A saved file that no longer decodes is kept beside it, with a console line, and the game
    starts on the defaults."""
    browser = game.browser
    game.open("data=corrupt")
    quit_game(game)
    sizes = browser.evaluate(
        "Module.FS.readdir('/data/corrupt').filter(n => n.endsWith('.brevon'))"
        ".map(n => [n, Module.FS.stat('/data/corrupt/' + n).size])")
    largest = max(sizes, key=lambda entry: entry[1])[0]
    copies = browser.evaluate("Module.oroSavedCopies")
    browser.evaluate(f"Module.FS.writeFile('/data/corrupt/{largest}', 'not a saved object'),"
                     " Module.oroPersist()")
    browser.wait_for(lambda: browser.evaluate("Module.oroSavedCopies") > copies, 10,
                     "the broken file copied to IndexedDB")
    start = len(browser.console)
    browser.reload()
    game.wait_for_home()
    browser.wait_for_line("does not decode; kept it as", 5, start)
    check(largest + ".undecodable" in game.saved_files("corrupt"),
          f"{largest} was not kept aside: {sorted(game.saved_files('corrupt'))}")


def quit_game(game):
    """Says yes to "Quit the game?" on the home screen."""
    game.browser.pump(1)
    game.browser.evaluate("history.back()")
    game.wait_for_popup("Popup_Confirm", 5)
    game.browser.pump(1)  # its entrance
    game.browser.tap(*game.centre("Canvas/Popup_Confirm/Panel/Ok"))
    game.browser.wait_for_line("[Web] The game has ended", 10)


class RemoteConfigHandler(http.server.SimpleHTTPRequestHandler):
    """Another origin's remote values, readable by the page (CORS). The HTTP client's
    Cache-Control field makes the browser ask first (a preflight)."""

    def end_headers(self):
        self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def do_OPTIONS(self):
        self.send_response(204)
        self.send_header("Access-Control-Allow-Methods", "GET, POST")
        self.send_header("Access-Control-Allow-Headers", "*")
        self.end_headers()

    def log_message(self, format, *args):
        pass


def case_remote_config(game, options):
    """?remote-config=URL fetches the remote values from another origin with the browser's
    fetch, and they reach the services."""
    with tempfile.TemporaryDirectory(prefix="oro-remote-") as folder:
        with open(os.path.join(folder, "remote.json"), "w") as file:
            json.dump({"dailyreward_interval": "3600"}, file)
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(RemoteConfigHandler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            url = f"http://127.0.0.1:{server.server_address[1]}/remote.json"
            game.open(f"data=remote&remote-config={url}")
            fetched = game.browser.wait_for_line("OnRemoteConfigFetched", 5)
            check('"dailyreward_interval": "3600"' in fetched, f"the remote values: {fetched}")
        finally:
            server.shutdown()


def case_bad_input(game, options):
    """A data name that would leave the data folder, and a remote configuration that cannot be
    fetched: a console line each, and the game goes on."""
    browser = game.browser
    game.open(f"data=../../x&remote-config=http://127.0.0.1:{closed_port()}/none.json")
    browser.wait_for_line("?data= takes letters", 5)
    browser.wait_for_line("Could not fetch the remote config", 5)
    check(game.saved_files("default"), "the default data folder holds nothing")


def closed_port():
    """A port of 127.0.0.1 that nothing listens on."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


CASES = {"home": case_home, "play": case_play, "mouse": case_mouse, "autoplay": case_autoplay,
         "lifecycle": case_lifecycle, "quit": case_quit, "corrupt_save": case_corrupt_save,
         "remote_config": case_remote_config, "bad_input": case_bad_input}
# The console error lines a case expects: the browser's and the game's of a failed fetch, the
# game's of a file that does not decode.
EXPECTED_ERRORS = {"bad_input": ("Failed to load resource", "The request got no answer"),
                   "corrupt_save": ("does not decode",)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web", required=True, help="the web build's folder")
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    parser.add_argument("--oro", help="the native executable, to compare the bot's lines")
    parser.add_argument("--screenshots", default=tempfile.gettempdir())
    options = parser.parse_args()
    if not os.path.exists(os.path.join(options.web, "index.html")):
        print(f"skipped: no web build in {options.web} (scripts/web --build-only makes it)")
        return SKIPPED
    try:
        import browser as browser_module
        import serve
        browser_module.chromium_path()
    except (ImportError, RuntimeError) as error:
        print(f"skipped: {error} (tools/web/setup installs it)")
        return SKIPPED
    os.makedirs(options.screenshots, exist_ok=True)
    server = serve.start(options.web)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        with browser_module.Browser() as browser:
            try:
                CASES[options.case](Game(browser, address), options)
                expected = EXPECTED_ERRORS.get(options.case, ())
                errors = [e for e in console_errors(browser)
                          if not any(part in e for part in expected)]
                check(not errors, "console error lines:\n" + "\n".join(errors))
            finally:
                for kind, text in browser.console:
                    print(f"[{kind}] {text}")
    except (Failure, browser_module.BrowserError) as error:
        print(f"FAILED: {error}")
        return 1
    finally:
        server.shutdown()
    print(f"web.{options.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
