#!/usr/bin/env python3
"""Measures the web build (build/web) in headless Chromium: the download (index.wasm, .js and
.data, gzipped; budget 4 MB), page load to the first frame of the home screen, the animation
frame times of a running level, the page's memory and the speed of the page's bot. `web_bench.py [--web build/web]
[--rounds 3]`; run it with Debian's Python (/usr/bin/python3, which has python3-websocket)."""

import argparse
import gzip
import json
import os
import statistics
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

import browser as browser_module  # noqa: E402
import serve  # noqa: E402
from web_test import Game  # noqa: E402

BUDGET_BYTES = 4 * 1000 * 1000
# Animation frames timed in a running level.
FRAMES = 300


def download(web):
    sizes = {}
    for name in ("index.wasm", "index.js", "index.data", "index.html"):
        with open(os.path.join(web, name), "rb") as file:
            data = file.read()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def first_home_frame_ms(game, data):
    """Milliseconds from the start of the navigation to the first frame that shows the home
    screen (under the loading popup, whose 3 s are design)."""
    game.browser.navigate(f"{game.address}index.html?data={data}")
    seen = []

    def home():
        try:
            answer = loaded_at()
        except browser_module.BrowserError:  # the page is still navigating
            return False
        if answer is not None:
            seen.append(answer)
        return bool(seen)

    def loaded_at():
        return game.browser.evaluate(
            "(typeof Module !== 'undefined' && Module.calledRun && "
            "JSON.parse(Module.ccall('OroInspect', 'string', ['string'], ['{\"cmd\":\"screens\"}']))"
            ".state === 'State_Main') ? performance.now() : null")

    game.browser.wait_for(home, 60, "the home screen")
    return seen[0]


FRAME_TIMES = """new Promise(done => {
  const times = []; let last = performance.now();
  function frame(now) {
    times.push(now - last); last = now;
    if (times.length < %d) requestAnimationFrame(frame); else done(times);
  }
  requestAnimationFrame(frame);
})""" % FRAMES


def running_level(game):
    game.wait_for_home()
    game.browser.pump(1)
    game.browser.tap(*game.centre("Canvas/State_Main/TapToPlay"))
    game.wait_for_screen("State_Playing", 10)
    times = game.browser.evaluate(FRAME_TIMES)[1:]
    memory = game.browser.evaluate(
        "({wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0})")
    return times, memory


def bot_speed(game):
    """Game seconds per wall second of ?autoplay=3 in the page (one frame drawn per animation
    frame), and the wall seconds."""
    browser = game.browser
    start = len(browser.console)
    began = time.monotonic()
    browser.navigate(f"{game.address}index.html?data=benchbot&autoplay=3&seed=5")
    line = browser.wait_for_line("[Autoplay] 3 levels in", 300, start)
    wall = time.monotonic() - began
    game_seconds = float(line.split(" in ")[1].split(" s ")[0])
    return game_seconds / wall, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--rounds", type=int, default=3)
    options = parser.parse_args()
    sizes = download(options.web)
    total = sum(gz for _, gz in sizes.values())
    for name, (raw, gz) in sizes.items():
        print(f"{name}: {raw / 1e6:.2f} MB, gzipped {gz / 1e6:.2f} MB")
    print(f"download gzipped: {total / 1e6:.2f} MB of the {BUDGET_BYTES / 1e6:.0f} MB budget")
    server = serve.start(options.web)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    address = f"http://127.0.0.1:{server.server_address[1]}/"
    loads, frames = [], []
    with browser_module.Browser() as browser:
        game = Game(browser, address)
        for round_ in range(options.rounds):
            loads.append(first_home_frame_ms(game, f"bench{round_}"))
            times, memory = running_level(game)
            frames.extend(times)
        speed, wall = bot_speed(game)
    print(f"page load to the first home-screen frame: median {statistics.median(loads):.0f} ms "
          f"({', '.join(f'{t:.0f}' for t in loads)})")
    frames.sort()
    print(f"animation frames of a running level: median {statistics.median(frames):.1f} ms, "
          f"95th percentile {frames[int(len(frames) * 0.95)]:.1f} ms, "
          f"{1000 / statistics.mean(frames):.1f} fps")
    print(f"memory while playing: WebAssembly {memory['wasm'] / 2**20:.0f} MiB, "
          f"JavaScript heap {memory['js'] / 2**20:.1f} MiB")
    print(f"the bot in the page: 3 levels in {wall:.1f} s from the navigation, "
          f"{speed:.0f} game seconds per second")
    server.shutdown()
    return 0 if total <= BUDGET_BYTES else 1


if __name__ == "__main__":
    sys.exit(main())
