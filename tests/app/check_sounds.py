"""Records what the game plays through levels and screens, and checks the levels heard.

`oro --driver --record-audio FILE` writes the silent mixer's output on the game clock (8 kHz
mono; second t of the file is unscaled game time t: frame n of the driver's 60 fps clock starts
at n / 60, also while the revive offer stops game time), so a moment the driver reports is a
place in the recording. With the music switched off, each sound must be heard at its moment and
nothing between: the first level won by two drags (the start whoosh, the win), the win screen
left with NEXT (the button), the daily chest, two chests of a board (the second one ever gives a
hero: its sound comes with the reward popup, a second later), and, after four levels played by
the bot, an unsteered fifth that falls off the road (the lose popup). With the sounds switched
off, the home screen's music must fade in over its 2 seconds.
"""
import argparse
import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

SCRIPT = [
    {"cmd": "wait", "until": {"screen": "State_Main"}, "frames": 600},
    {"cmd": "frames", "n": 300},
    {"cmd": "tap", "path": "Canvas/State_Main/TapToPlay", "moment": "play"},
    {"cmd": "seconds", "s": 5.2},
    {"cmd": "drag", "x": 360, "y": 800, "dx": 0, "dy": -144, "s": 0.3},
    {"cmd": "seconds", "s": 3.6},
    {"cmd": "drag", "x": 360, "y": 500, "dx": 0, "dy": 288, "s": 0.3},
    {"cmd": "wait", "until": {"screen": "State_Win"}, "frames": 3000, "moment": "win"},
    {"cmd": "seconds", "s": 5},
    {"cmd": "tap", "path": "Canvas/State_Win/Next", "moment": "next"},
    {"cmd": "seconds", "s": 5},
    {"cmd": "open", "screen": "Popup_Chest"},
    {"cmd": "seconds", "s": 1.5},
    {"cmd": "tap", "path": "Canvas/Popup_Chest/Panel/Chest", "moment": "chest"},
    {"cmd": "seconds", "s": 3},
    {"cmd": "console", "line": "add keys 2"},
    {"cmd": "open", "screen": "Popup_OpenChest"},
    {"cmd": "seconds", "s": 1.5},
    {"cmd": "tap", "path": "Canvas/Popup_OpenChest/Panel/Board/Chest0", "moment": "board"},
    {"cmd": "seconds", "s": 1.5},
    {"cmd": "key", "key": "back"},
    {"cmd": "seconds", "s": 1},
    {"cmd": "tap", "path": "Canvas/Popup_OpenChest/Panel/Board/Chest1", "moment": "hero chest"},
    {"cmd": "seconds", "s": 2},
]
# Played after `--autoplay 4`: level 5 unsteered, the revive offer let run out.
LOSE_SCRIPT = [
    {"cmd": "frames", "n": 200},
    {"cmd": "tap", "path": "Canvas/State_Main/TapToPlay"},
    {"cmd": "wait", "until": {"popup": "Popup_Prelose"}, "frames": 6000, "moment": "offer"},
    {"cmd": "wait", "until": {"popup": "Popup_Lose"}, "frames": 600, "moment": "lose"},
    {"cmd": "seconds", "s": 2},
]
# Root mean square of 16-bit samples: silence, and what a sound at full volume reaches.
SILENT, HEARD = 50, 1000
FRAMES_PER_SECOND = 60
# Seconds after a chest opens at which the reward popup shows what it paid.
REWARDS_DELAY = 1.0


def record(oro, folder, prefs, script=SCRIPT, levels_before=0):
    """Plays `script` with `prefs` as PlayerPrefs.json, after the bot has played
    `levels_before` levels; the recording and the moments' places in it (seconds)."""
    data = os.path.join(folder, "data")
    os.makedirs(data)
    with open(os.path.join(data, "PlayerPrefs.json"), "w") as file:
        json.dump(prefs, file)
    if levels_before:
        subprocess.run([oro, "--headless", "--autoplay", str(levels_before), "--data-dir", data],
                       capture_output=True, timeout=600, check=True)
    recording = os.path.join(folder, "mix.wav")
    commands = "".join(json.dumps({k: v for k, v in c.items() if k != "moment"}) + "\n"
                       for c in script)
    done = subprocess.run([oro, "--driver", "--seed", "7", "--data-dir", data, "--record-audio", recording],
                          input=commands, capture_output=True, text=True, timeout=600)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or len(answers) != len(script) or not all(a["ok"] for a in answers):
        sys.exit(f"the session failed ({done.returncode}):\n{done.stdout}\n{done.stderr[-3000:]}")
    moments = {c["moment"]: a["frame"] / FRAMES_PER_SECOND for c, a in zip(script, answers) if "moment" in c}
    with wave.open(recording) as mix:
        samples = array.array("h", mix.readframes(mix.getnframes()))
        return samples, mix.getframerate(), moments


class Levels:
    def __init__(self, samples, rate):
        self.samples, self.rate = samples, rate

    def rms(self, start, end):
        part = self.samples[max(0, int(start * self.rate)):int(end * self.rate)]
        return math.sqrt(sum(s * s for s in part) / len(part)) if part else 0.0

    def loudest(self, start, end, window=0.1):
        steps = max(1, int((end - start) / window))
        return max(self.rms(start + i * window, start + (i + 1) * window) for i in range(steps))


def check(failures, ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--oro", required=True)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        samples, rate, at = record(args.oro, os.path.join(folder, "sounds"),
                                   {"AudioManager.MusicVolume": 0.0})
        sounds = Levels(samples, rate)
        check(failures, sounds.loudest(1.0, at["play"] - 0.1) < SILENT,
              "with the music off, the home screen is silent")
        at["hero"] = at["hero chest"] + REWARDS_DELAY
        for moment, seconds in (("play", 0.2), ("win", 0.5), ("next", 0.1), ("chest", 0.3),
                                ("board", 0.3), ("hero chest", 0.3), ("hero", 0.3)):
            heard = sounds.loudest(at[moment] - 0.05, at[moment] + seconds)
            check(failures, heard > HEARD, f"a sound at {moment} ({at[moment]:.2f} s): {heard:.0f}")
        for moment in ("next", "chest", "board", "hero chest", "hero"):
            before = sounds.loudest(at[moment] - 0.3, at[moment] - 0.05)
            check(failures, before < SILENT, f"nothing just before {moment}: {before:.0f}")
        home = sounds.loudest(at["next"] + 3, at["next"] + 5)
        check(failures, home < SILENT, f"the next home screen is silent: {home:.0f}")

        samples, rate, at = record(args.oro, os.path.join(folder, "lose"),
                                   {"AudioManager.MusicVolume": 0.0}, LOSE_SCRIPT, 4)
        lose = Levels(samples, rate)
        offer = lose.loudest(at["offer"] + 0.6, at["lose"] - 0.1)
        check(failures, offer < SILENT, f"the revive offer counts down silently: {offer:.0f}")
        heard = lose.loudest(at["lose"] - 0.05, at["lose"] + 0.4)
        check(failures, heard > HEARD, f"a sound at lose ({at['lose']:.2f} s): {heard:.0f}")

        samples, rate, at = record(args.oro, os.path.join(folder, "music"),
                                   {"AudioManager.SoundVolume": 0.0})
        music = Levels(samples, rate)
        # The home screen opens in the first frames: its track rises over 2 s to full volume.
        full = music.rms(2.5, 5.0)
        early, middle, late = music.rms(0.0, 0.4), music.rms(0.8, 1.3), music.rms(2.2, 2.7)
        check(failures, full > HEARD, f"the music plays on the home screen: {full:.0f}")
        check(failures, early < 0.3 * full, f"the music starts quietly: {early:.0f} of {full:.0f}")
        check(failures, 0.2 * full < middle < 0.8 * full,
              f"the music is halfway up after a second: {middle:.0f} of {full:.0f}")
        check(failures, late > 0.75 * full, f"the music is up after 2 s: {late:.0f} of {full:.0f}")
        muted = music.rms(at["play"], at["play"] + 0.2) / max(1.0, music.rms(at["play"] - 1.0, at["play"]))
        check(failures, muted < 1.5, f"with the sounds off, the tap on play adds nothing: x{muted:.2f}")
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


if __name__ == "__main__":
    main()
