#!/usr/bin/env python3
"""Plays each level headless with the fit policy, each in a process of its own, and prints its
result line, the process's wall and CPU milliseconds and how many times faster than real time
the level ran (the run's game seconds over the process's wall seconds, start-up included).

    bench/level_speed.py build/release/oro [--levels 21] [--runs 3] [--seed 7]

Each level runs --runs times on a fresh data folder in /dev/shm (a memory file system, so that
the synced saves at the end do not wait on a disk); the fastest run counts."""
import argparse
import os
import re
import subprocess
import tempfile
import time


def play(oro, level, seed):
    with tempfile.TemporaryDirectory(dir="/dev/shm") as data:
        start = time.perf_counter()
        process = subprocess.Popen(
            [oro, "--headless", "--run-level", str(level), "--seed", str(seed), "--data-dir", data],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        output = process.stdout.read()
        _, _, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
    line = next((text for text in output.splitlines() if text.startswith(f"level {level}:")), "")
    found = re.search(r" time ([\d.]+)", line)
    return line, wall, usage.ru_utime + usage.ru_stime, float(found.group(1)) if found else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("oro")
    parser.add_argument("--levels", type=int, default=21)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=7)
    options = parser.parse_args()
    for level in range(1, options.levels + 1):
        line, wall, cpu, game = min((play(options.oro, level, options.seed)
                                     for _ in range(options.runs)), key=lambda run: run[1])
        print(f"{line:72s} wall {wall * 1000:6.1f} ms cpu {cpu * 1000:6.1f} ms "
              f"x{game / wall:5.0f}")


if __name__ == "__main__":
    main()
