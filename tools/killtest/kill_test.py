#!/usr/bin/env python3
"""Kills the game at random moments of heavy saving and checks what it leaves behind.

Each round starts `oro --driver` on one data folder with a script that pauses and resumes the
game many times (every pause saves the profile, the settings and the preferences), kills it
with SIGKILL after a random delay, and checks the folder:
- right after the kill: PlayerPrefs.json reads as JSON, no kept copy of a corrupt or
  undecodable file appeared, and at most one temporary per saved file is left;
- then a checking run of the game reads every saved file without a read or decode error,
  its session count is above the last checking run's (progress never goes backwards), and
  once it has saved, no temporary is left at all.

Prints one line per failure and a summary; exits 1 when any round failed.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SAVE_CYCLES = 400
READ_PROBLEMS = re.compile(r"does not decode|undecodable|cannot be read|corrupt|Check failed")
TEMPORARY = re.compile(r"\.tmp\d+-\d+$")
KEPT_COPY = re.compile(r"\.(undecodable|corrupt)")


def saving_script():
    lines = [{"cmd": "frames", "n": 240}]
    for _ in range(SAVE_CYCLES):
        lines += [{"cmd": "pause"}, {"cmd": "resume"}, {"cmd": "frames", "n": 1}]
    lines.append({"cmd": "quit"})
    return "".join(json.dumps(line) + "\n" for line in lines)


CHECK_SCRIPT = "".join(json.dumps(line) + "\n" for line in [
    {"cmd": "frames", "n": 240}, {"cmd": "profile"}, {"cmd": "quit"}])


def game_environment():
    environment = dict(os.environ)
    environment["ALSOFT_DRIVERS"] = "null"
    return environment


def temporaries(folder):
    return [path.name for path in folder.iterdir() if TEMPORARY.search(path.name)]


def check_after_kill(folder):
    problems = []
    prefs = folder / "PlayerPrefs.json"
    if prefs.exists():
        try:
            json.loads(prefs.read_text())
        except ValueError as error:
            problems.append(f"PlayerPrefs.json does not read: {error}")
    kept = [path.name for path in folder.iterdir() if KEPT_COPY.search(path.name)]
    if kept:
        problems.append(f"kept copies of broken files: {kept}")
    left = temporaries(folder)
    targets = [TEMPORARY.sub("", name) for name in left]
    if len(targets) != len(set(targets)):
        problems.append(f"more than one temporary of a file: {left}")
    return problems, len(left)


def check_run(oro, folder, last_session):
    answer = subprocess.run([oro, "--driver", "--data-dir", str(folder)], input=CHECK_SCRIPT,
                            capture_output=True, text=True, env=game_environment(), timeout=120)
    problems = []
    if answer.returncode != 0:
        problems.append(f"the checking run exited with {answer.returncode}")
    for line in answer.stderr.splitlines():
        if READ_PROBLEMS.search(line):
            problems.append(f"the checking run logged: {line.strip()}")
    session = None
    for line in answer.stdout.splitlines():
        reply = json.loads(line)
        if "session" in reply:
            session = reply["session"]
    if session is None:
        problems.append("the checking run gave no profile")
    elif session <= last_session:
        problems.append(f"progress went backwards: session {session} after {last_session}")
    left = temporaries(folder)
    if left:
        problems.append(f"temporaries left after a saving run: {left}")
    return problems, session if session is not None else last_session


def run(oro, rounds, seed, longest_delay, folder):
    chance = random.Random(seed)
    script = saving_script()
    last_session = 0
    failures = 0
    most_temporaries = 0
    started = time.monotonic()
    for round_number in range(1, rounds + 1):
        game = subprocess.Popen([oro, "--driver", "--data-dir", str(folder)],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, text=True, env=game_environment())
        try:
            game.stdin.write(script)
            game.stdin.flush()
        except BrokenPipeError:
            pass
        time.sleep(chance.uniform(0.0, longest_delay))
        game.send_signal(signal.SIGKILL)
        game.wait()
        problems, left = check_after_kill(folder)
        most_temporaries = max(most_temporaries, left)
        more, last_session = check_run(oro, folder, last_session)
        problems += more
        for problem in problems:
            print(f"round {round_number}: {problem}")
        failures += bool(problems)
    seconds = time.monotonic() - started
    print(f"{rounds} kills, {failures} failed rounds, final session {last_session}, "
          f"at most {most_temporaries} temporaries right after a kill, {seconds:.1f} s")
    return failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--oro", required=True, help="the game's executable")
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest-delay", type=float, default=0.6,
                        help="seconds; kills fall uniformly between 0 and this")
    parser.add_argument("--data-dir", help="folder to use (default: a fresh temporary one)")
    options = parser.parse_args()
    folder = Path(options.data_dir or tempfile.mkdtemp(prefix="oro-kill-"))
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    try:
        ok = run(options.oro, options.rounds, options.seed, options.longest_delay, folder)
    finally:
        if not options.data_dir:
            shutil.rmtree(folder, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
