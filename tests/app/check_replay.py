"""Records a run of `oro`, replays it with `oro --replay` and checks what the replay says.

Cases:
  driver     the driver script tests/driver/level.jsonl (a won level 1) recorded; the replay
             logs the same result line and matches every digest; the player's folder is
             left as the recorded run left it
  moved      the same recording with one pointer move of the first drag shifted: the replay
             diverges at the first digest after it, naming the hero, and exits 3
  autoplay   `--autoplay 3` recorded, then `--autoplay 2` on the same folder (its saved files
             in the header): each replay prints the recorded run's lines
  run-level  `--headless --run-level 2` recorded; the replay prints the same result line
  save-log   the console's "save log" in the middle of a recorded driven level puts the
             recording so far beside the log (log<ticks>.oro), and that replays too
  refused    a recording of another build is refused (exit 2) unless --force; a truncated one
             is refused with the reason
  window     a launch in the window (on an Xvfb of its own) given a tap and a drag with
             xdotool records itself into recordings/launch-1.oro; replayed headless it
             matches every digest and prints the same screens line
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

DIGEST_FRAMES = 60


def fail(message):
    sys.exit(message)


def oro_run(oro, arguments, stdin=None, expect=0):
    done = subprocess.run([oro] + arguments, input=stdin, capture_output=True, text=True,
                          timeout=1200)
    if done.returncode != expect:
        fail(f"oro {' '.join(arguments)} exited with {done.returncode}, not {expect}\n"
             f"--- stdout ---\n{done.stdout}\n--- stderr ---\n{done.stderr}")
    return done


def result_lines(text):
    return [line for line in text.splitlines() if re.match(r"^level \d+: ", line)]


def replay_matches(oro, recording, recorded, answers=False):
    """The replay prints what the run printed; a driver's answers are not replayed."""
    replayed = oro_run(oro, ["--replay", recording])
    if replayed.stdout != ("" if answers else recorded.stdout):
        fail(f"the replay printed\n{replayed.stdout}\nnot\n{recorded.stdout}")
    if result_lines(replayed.stderr) != result_lines(recorded.stderr):
        fail(f"the replay logged {result_lines(replayed.stderr)}, "
             f"not {result_lines(recorded.stderr)}")
    if not re.search(r"^replay: \d+ frames, [1-9]\d* digests matched$", replayed.stderr, re.M):
        fail(f"no digests matched:\n{replayed.stderr}")
    return replayed


def record_driver(oro, work, source):
    recording = os.path.join(work, "level.oro")
    with open(os.path.join(source, "tests/driver/level.jsonl")) as script:
        recorded = oro_run(oro, ["--driver", "--run-level", "1", "--seed", "7", "--data-dir",
                                 os.path.join(work, "data"), "--record", recording],
                           stdin=script.read())
    if not any(line.startswith("level 1: Finished") for line in result_lines(recorded.stderr)):
        fail(f"the driven level was not won:\n{recorded.stderr}")
    return recording, recorded


def folder_files(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as file:
                files[os.path.relpath(path, folder)] = file.read()
    return files


def case_driver(oro, work, source):
    recording, recorded = record_driver(oro, work, source)
    before = folder_files(os.path.join(work, "data"))
    replay_matches(oro, recording, recorded, answers=True)
    if folder_files(os.path.join(work, "data")) != before:
        fail("the replay changed the recorded run's data folder")


def case_moved(oro, work, source):
    recording, _ = record_driver(oro, work, source)
    with open(recording) as file:
        lines = file.read().splitlines()
    # The second move of the first drag after the start tap, 400 pixels away.
    presses = [i for i, line in enumerate(lines[2:], 2) if json.loads(line)[1:2] == ["p"]]
    index = presses[1] + 2
    event = json.loads(lines[index])
    if event[1] != "m":
        fail(f"line {index + 1} is not a pointer move: {lines[index]}")
    event[3] += 400
    lines[index] = json.dumps(event)
    moved = os.path.join(work, "moved.oro")
    with open(moved, "w") as file:
        file.write("\n".join(lines) + "\n")
    frame = (event[0] // DIGEST_FRAMES + 1) * DIGEST_FRAMES
    replayed = oro_run(oro, ["--replay", moved], expect=3)
    expected = f"replay diverged at frame {frame}: hero: recorded "
    if not replayed.stdout.startswith(expected):
        fail(f"expected '{expected}...', the replay said:\n{replayed.stdout}")


def case_autoplay(oro, work, source):
    data = os.path.join(work, "data")
    for part, levels in enumerate(["3", "2"]):
        recording = os.path.join(work, f"autoplay-{part}.oro")
        recorded = oro_run(oro, ["--headless", "--autoplay", levels, "--data-dir", data,
                                 "--record", recording])
        if len(recorded.stdout.splitlines()) != int(levels) + 1:
            fail(f"--autoplay {levels} printed\n{recorded.stdout}")
        replay_matches(oro, recording, recorded)


def case_run_level(oro, work, source):
    recording = os.path.join(work, "run-level.oro")
    recorded = oro_run(oro, ["--headless", "--run-level", "2", "--data-dir",
                             os.path.join(work, "data"), "--record", recording])
    if not recorded.stdout.startswith("level 2: Finished"):
        fail(f"level 2 was not won:\n{recorded.stdout}")
    replay_matches(oro, recording, recorded)


def case_save_log(oro, work, source):
    with open(os.path.join(source, "tests/driver/level.jsonl")) as file:
        lines = file.read().splitlines()
    lines.insert(len(lines) // 2, json.dumps({"cmd": "console", "line": "save log"}))
    data = os.path.join(work, "data")
    oro_run(oro, ["--driver", "--run-level", "1", "--seed", "7", "--data-dir", data,
                  "--record", os.path.join(work, "level.oro")], stdin="\n".join(lines) + "\n")
    saved = sorted(name for name in os.listdir(data) if re.match(r"^log\d+\.(txt|oro)$", name))
    if len(saved) != 2 or saved[0][:-4] != saved[1][:-4]:
        fail(f"the saved log and its recording are not side by side: {os.listdir(data)}")
    replayed = oro_run(oro, ["--replay", os.path.join(data, saved[0])])
    if not re.search(r"^replay: \d+ frames, [1-9]\d* digests matched$", replayed.stderr, re.M):
        fail(f"the recording beside the log did not replay:\n{replayed.stderr}")


def case_refused(oro, work, source):
    recording, recorded = record_driver(oro, work, source)
    with open(recording) as file:
        lines = file.read().splitlines()
    header = json.loads(lines[1])
    header["commit"] = "another"
    other = os.path.join(work, "other.oro")
    with open(other, "w") as file:
        file.write("\n".join([lines[0], json.dumps(header)] + lines[2:]) + "\n")
    refused = oro_run(oro, ["--replay", other], expect=2)
    if "recorded by build" not in refused.stderr or "--force" not in refused.stderr:
        fail(f"another build was not refused clearly:\n{refused.stderr}")
    forced = oro_run(oro, ["--replay", other, "--force"])
    if "replaying anyway" not in forced.stderr:
        fail(f"--force did not say it plays another build:\n{forced.stderr}")
    truncated = os.path.join(work, "truncated.oro")
    with open(truncated, "w") as file:
        file.write("\n".join(lines[:len(lines) // 2]) + "\n")
    refused = oro_run(oro, ["--replay", truncated], expect=2)
    if "truncated" not in refused.stderr or refused.stdout:
        fail(f"a truncated recording was not refused clearly:\n{refused.stderr}")


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + list(arguments), capture_output=True, text=True,
                          check=True, timeout=120).stdout


def wait_for_line(path, pattern, process):
    """Waits until the recording, written as the launch goes, holds a line matching."""
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and process.poll() is None:
        if os.path.exists(path):
            with open(path, errors="replace") as file:
                if re.search(pattern, file.read(), re.M):
                    return
        time.sleep(0.2)
    fail(f"{path} never held a line matching {pattern}")


def case_window(oro, work, source):
    data = os.path.join(work, "data")
    recording = os.path.join(data, "recordings", "launch-1.oro")
    # Not the default size: the replay boots on the recorded screen.
    launch = subprocess.Popen([oro, "--data-dir", data, "--seed", "7", "--size", "540x960"],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(launch.pid),
                         "--name", "^Oro$").split()[0]
        # A tap starts the level; a drag up shapes the hero.
        xdotool("mousemove", "--window", window, "270", "750", "click", "1")
        wait_for_line(recording, r'^\[\d+,"r",', launch)
        xdotool("mousemove", "--window", window, "270", "700", "mousedown", "1",
                "sleep", "0.1", "mousemove", "--window", window, "270", "550",
                "sleep", "0.1", "mousemove", "--window", window, "270", "400", "mouseup", "1")
        wait_for_line(recording, r'^\[\d+,"m",270\.5,559\.5\]', launch)
        launch.send_signal(signal.SIGTERM)
        stdout, stderr = launch.communicate(timeout=120)
    finally:
        if launch.poll() is None:
            launch.kill()
    if launch.returncode != 0:
        fail(f"the launch exited with {launch.returncode}\n{stderr}")
    with open(recording) as file:
        codes = {json.loads(line)[1] for line in file.read().splitlines()[2:]}
    if not {"p", "m", "r", "ft", "sz", "lc", "d", "end"} <= codes:
        fail(f"the launch's recording holds only {sorted(codes)}")
    replayed = oro_run(oro, ["--replay", recording])
    screens = [line for line in stdout.splitlines() if line.startswith("screens: ")]
    if [line for line in replayed.stdout.splitlines() if line.startswith("screens: ")] != screens:
        fail(f"the replay printed\n{replayed.stdout}\nnot {screens}")
    if not re.search(r"^replay: \d+ frames, [1-9]\d* digests matched$", replayed.stderr, re.M):
        fail(f"the replay did not match:\n{replayed.stdout}\n{replayed.stderr}")


CASES = {"driver": case_driver, "moved": case_moved, "autoplay": case_autoplay,
         "run-level": case_run_level, "save-log": case_save_log, "refused": case_refused,
         "window": case_window}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--oro", required=True)
    parser.add_argument("--source", required=True, help="the repository")
    parser.add_argument("--work", required=True, help="a folder for this case, emptied first")
    parser.add_argument("case", choices=sorted(CASES))
    arguments = parser.parse_args()
    shutil.rmtree(arguments.work, ignore_errors=True)
    os.makedirs(arguments.work)
    CASES[arguments.case](arguments.oro, arguments.work, arguments.source)


if __name__ == "__main__":
    main()
