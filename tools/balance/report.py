#!/usr/bin/python3
"""Turns a balancing run's DIR/balance.csv into DIR/report.html with PNG plots.

Usage: tools/balance/report.py DIR [--config FILE] [--check [--tolerance SIGMAS]]

The plots: win rate per level for each skill, median time, knock-backs and gems taken per
level, and the difficulty curve (1 - casual win rate) against the target band of the config
file (assets/Configs/BalanceConfig.json by default). Levels outside the band are listed at
the top. With --check the ramp rules of the config's "ramp" are checked too: every failure
is printed and the exit code is 1. --tolerance lets every comparison of casual and beginner win
rates miss by that many standard errors of a rate measured on that many runs (at most
0.5 / sqrt(runs)), for short runs whose rates move in big steps.
"""
import argparse
import csv
import html
import json
import math
import os
import statistics
import sys
from collections import defaultdict

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Configs",
                      "BalanceConfig.json")
COLOURS = {"expert": "#3f7fd9", "casual": "#e9932f", "beginner": "#d64e7a"}


def read_runs(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows:
        sys.exit("report: %s holds no runs" % path)
    return rows


def summarise(rows):
    """{skill: {level: figures}} and the skills in the order they first appear."""
    grouped = defaultdict(lambda: defaultdict(list))
    skills = []
    for row in rows:
        if row["skill"] not in skills:
            skills.append(row["skill"])
        grouped[row["skill"]][int(row["level"])].append(row)
    figures = {}
    for skill, levels in grouped.items():
        figures[skill] = {}
        for level, runs in levels.items():
            on_road = sum(int(r["gems_on_road"]) for r in runs)
            figures[skill][level] = {
                "runs": len(runs),
                "win_rate": sum(r["result"] == "win" for r in runs) / len(runs),
                "median_time": statistics.median(float(r["time"]) for r in runs),
                "knockbacks": statistics.mean(int(r["knockbacks"]) for r in runs),
                "gems": sum(int(r["gems"]) for r in runs) / on_road if on_road else 0.0,
            }
    return skills, figures


def band_at(band, level):
    span = max(band["lastLevel"] - band["firstLevel"], 1)
    t = min(max((level - band["firstLevel"]) / span, 0.0), 1.0)
    low = band["lowAtFirst"] + t * (band["lowAtLast"] - band["lowAtFirst"])
    high = band["highAtFirst"] + t * (band["highAtLast"] - band["highAtFirst"])
    return low, high


def outside_band(casual, band):
    rows = []
    for level in sorted(casual):
        difficulty = 1 - casual[level]["win_rate"]
        low, high = band_at(band, level)
        if difficulty < low - 1e-9 or difficulty > high + 1e-9:
            rows.append((level, difficulty, low, high))
    return rows


def noise(*measured):
    """The largest standard error of the difference of win rates measured on these runs."""
    return math.sqrt(sum(0.25 / m["runs"] for m in measured))


def ramp_failures(figures, ramp, tolerance=0.0):
    failures = []
    expert, casual, beginner = (figures.get(s, {}) for s in ("expert", "casual", "beginner"))
    for level in sorted(expert):
        if expert[level]["win_rate"] < ramp["expertWinRate"] - 1e-9:
            failures.append("expert wins %.0f%% of level %d" % (100 * expert[level]["win_rate"], level))
    levels = sorted(casual)
    for previous, level in zip(levels, levels[1:]):
        easier = casual[level]["win_rate"] - casual[previous]["win_rate"]
        if easier > ramp["mostEasierStep"] + tolerance * noise(casual[level], casual[previous]) + 1e-9:
            failures.append("casual: level %d is %.0f points easier than level %d"
                            % (level, 100 * easier, previous))
    for level in levels:
        if casual[level]["win_rate"] < ramp["casualFloor"] - tolerance * noise(casual[level]) - 1e-9:
            failures.append("casual wins %.0f%% of level %d" % (100 * casual[level]["win_rate"], level))
    first, last = (casual[l] for l in (levels[0], levels[-1])) if levels else (None, None)
    if len(levels) > 1 and last["win_rate"] - first["win_rate"] >= tolerance * noise(first, last):
        failures.append("casual: level %d is no harder than level %d" % (levels[-1], levels[0]))
    for level in range(1, ramp["beginnerLevels"] + 1):
        if level in beginner and beginner[level]["win_rate"] < (
                ramp["beginnerWinRate"] - tolerance * noise(beginner[level]) - 1e-9):
            failures.append("beginner wins %.0f%% of level %d" % (100 * beginner[level]["win_rate"], level))
    return failures


def plot_per_skill(out, name, skills, figures, key, title, ylabel, percent=False):
    fig, ax = plt.subplots(figsize=(9, 3.6), dpi=100)
    for skill in skills:
        levels = sorted(figures[skill])
        values = [figures[skill][l][key] * (100 if percent else 1) for l in levels]
        ax.plot(levels, values, marker="o", markersize=3, label=skill, color=COLOURS.get(skill))
    ax.set_title(title)
    ax.set_xlabel("level")
    ax.set_ylabel(ylabel)
    if percent:
        ax.set_ylim(-3, 103)
    ax.grid(alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, name))
    plt.close(fig)
    return name


def plot_difficulty(out, casual, band):
    levels = sorted(casual)
    lows, highs = zip(*(band_at(band, l) for l in levels))
    fig, ax = plt.subplots(figsize=(9, 3.6), dpi=100)
    ax.fill_between(levels, [100 * v for v in lows], [100 * v for v in highs], color="#9ad29a",
                    alpha=0.45, label="target band")
    ax.plot(levels, [100 * (1 - casual[l]["win_rate"]) for l in levels], marker="o", markersize=3,
            color=COLOURS["casual"], label="1 - casual win rate")
    ax.set_title("Difficulty curve")
    ax.set_xlabel("level")
    ax.set_ylabel("%")
    ax.set_ylim(-3, 103)
    ax.grid(alpha=0.3)
    ax.legend(loc="upper left")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "difficulty.png"))
    plt.close(fig)
    return "difficulty.png"


def write_html(out, runs, outside, failures, images):
    parts = ["<!doctype html><html><head><meta charset='utf-8'><title>Balance report</title>",
             "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
             "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}</style></head><body>",
             "<h1>Balance report</h1><p>%d runs.</p>" % runs,
             "<h2>Levels outside the target band (%d)</h2>" % len(outside)]
    if outside:
        parts.append("<table><tr><th>level</th><th>difficulty</th><th>band</th></tr>")
        for level, difficulty, low, high in outside:
            parts.append("<tr><td>%d</td><td>%.0f%%</td><td>%.0f%% to %.0f%%</td></tr>"
                         % (level, 100 * difficulty, 100 * low, 100 * high))
        parts.append("</table>")
    else:
        parts.append("<p>None.</p>")
    parts.append("<h2>Ramp</h2>")
    parts.append("<ul>%s</ul>" % "".join("<li>%s</li>" % html.escape(f) for f in failures)
                 if failures else "<p>Every rule holds.</p>")
    for image in images:
        parts.append("<p><img src='%s' alt='%s'></p>" % (image, image))
    parts.append("</body></html>\n")
    with open(os.path.join(out, "report.html"), "w") as f:
        f.write("\n".join(parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--config", default=CONFIG)
    parser.add_argument("--check", action="store_true", help="exit 1 when a ramp rule fails")
    parser.add_argument("--tolerance", type=float, default=0.0,
                        help="standard errors a measured win rate may miss a rule by")
    args = parser.parse_args()
    rows = read_runs(os.path.join(args.dir, "balance.csv"))
    with open(args.config) as f:
        config = json.load(f)
    skills, figures = summarise(rows)
    casual = figures.get("casual", {})
    outside = outside_band(casual, config["targetBand"])
    failures = ramp_failures(figures, config["ramp"], args.tolerance)
    images = [
        plot_per_skill(args.dir, "win_rate.png", skills, figures, "win_rate", "Win rate", "%", True),
        plot_difficulty(args.dir, casual, config["targetBand"]),
        plot_per_skill(args.dir, "median_time.png", skills, figures, "median_time", "Median time",
                       "seconds"),
        plot_per_skill(args.dir, "knockbacks.png", skills, figures, "knockbacks",
                       "Knock-backs a run", "knock-backs"),
        plot_per_skill(args.dir, "gems.png", skills, figures, "gems", "Gems taken of those on the road",
                       "%", True),
    ]
    write_html(args.dir, len(rows), outside, failures, images)
    print("report: %s, %d levels outside the band, %d ramp failures"
          % (os.path.join(args.dir, "report.html"), len(outside), len(failures)))
    for failure in failures:
        print("report: " + failure)
    return 1 if args.check and failures else 0


if __name__ == "__main__":
    sys.exit(main())
