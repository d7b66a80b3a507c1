"""Runs `oro --headless --autoplay` in parts on one data folder and checks the bot's lines.

Each part is "N:options" (for example "5:--claim no"). Checks, for every part: one line per
level, numbered on from the saved progress; the profile's gems equal those it began with plus
the gems it reports earned minus those it reports spent, and the earnings hold every level's
"+G" (the rest came from chests, the daily reward and adverts between levels); heroes owned and
board chests opened never go back; with the fit policy every level is won, the level advancing
by one each, and a level begun with a food count that is a multiple of 4 is the gem-rush level
(no food to catch: skill drops by the lose factor), the others catch their food (skill rises);
with the none policy every level is lost, pays nothing and the level stays. With --meta, the
parts together must have bought heroes (gems spent, more heroes owned than at the start),
opened chests on a chest board and rated the game, asking for the store page. The runs find an
`xdg-open` on their PATH that records what it is handed: a headless run must never use it.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

LEVEL = re.compile(r"^level (\d+): (Win|Lose) gems \+(\d+) keys (\d+) food (\d+) skill (-?\d+)$")
PROFILE = re.compile(r"^profile: level (\d+) gems (\d+) keys (\d+) food (\d+) skill (-?\d+) session (\d+) "
                     r"heroes (\d+) chests (\d+) spent (\d+) earned (\d+)$")
GRAB_SKILL, LOSE_SKILL = 20, 60


def fail(message, output):
    sys.exit(f"{message}\n--- output ---\n{output}")


def run(oro, data, levels, options, start, env):
    command = [oro, "--headless", "--autoplay", str(levels), "--data-dir", data, "--seed", "5"]
    command += options.split()
    done = subprocess.run(command, capture_output=True, text=True, timeout=3000, env=env)
    output = done.stdout
    if done.returncode != 0:
        fail(f"{' '.join(command)} exited with {done.returncode}\n{done.stderr}", output)
    lines = [LEVEL.match(line) for line in output.splitlines() if LEVEL.match(line)]
    profiles = [PROFILE.match(line) for line in output.splitlines() if PROFILE.match(line)]
    if len(lines) != levels or len(profiles) != 1:
        fail(f"expected {levels} level lines and one profile line", output)
    if not PROFILE.match(output.splitlines()[-1]):
        fail("the profile line is not the last line of standard output", output)
    fit = "--policy none" not in options
    level, gems, food, skill, heroes, chests, spent_before = start
    paid = 0
    for line in lines:
        number, outcome, gained, _, food_after, skill_after = line.groups()
        number, gained, food_after, skill_after = int(number), int(gained), int(food_after), int(skill_after)
        if number != level:
            fail(f"level {number} played where level {level} was due", output)
        if fit:
            if outcome != "Win":
                fail(f"level {number} was not won", output)
            rush = food % 4 == 0
            expected_skill = skill - LOSE_SKILL if rush else skill + (LOSE_SKILL if skill < 0 else GRAB_SKILL)
            if food_after != food + 1 or skill_after != expected_skill:
                kind = "gem-rush" if rush else "normal"
                fail(f"level {number} ({kind}, food {food}, skill {skill}) ended with food "
                     f"{food_after}, skill {skill_after}", output)
            level += 1
        elif outcome != "Lose" or gained != 0:
            fail(f"level {number} should be lost and pay nothing", output)
        paid += gained
        food, skill = food_after, skill_after
    profile = [int(value) for value in profiles[0].groups()]
    heroes_after, chests_after, spent, earned = profile[6:]
    if profile[0] != level or profile[3] != food or profile[4] != skill:
        fail(f"profile {profile} after starting from {start}", output)
    if profile[1] != gems + earned - spent or earned < paid:
        fail(f"{profile[1]} gems after starting with {gems}, earning {earned} (levels paid {paid}) "
             f"and spending {spent}", output)
    if heroes_after < heroes or chests_after < chests:
        fail(f"heroes {heroes} and chests {chests} went back to {heroes_after} and {chests_after}",
             output)
    print(f"{levels} levels from level {start[0]}: {profiles[0].group(0)}")
    state = profile[0], profile[1], profile[3], profile[4], heroes_after, chests_after, spent_before + spent
    return state, output, done.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--oro", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--meta", action="store_true", help="require heroes bought and a chest board")
    parser.add_argument("parts", nargs="+")
    arguments = parser.parse_args()
    shutil.rmtree(arguments.data, ignore_errors=True)
    # A first session: level 1, the preset's 50 gems, food 1, skill 0, hero 0 owned, no chest
    # opened, nothing spent.
    first = (1, 50, 1, 0, 1, 0, 0)
    state = first
    pages = []
    with tempfile.TemporaryDirectory() as opener_folder:
        handed = os.path.join(opener_folder, "handed")
        opener = os.path.join(opener_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\necho "$1" >> {handed}\n')
        os.chmod(opener, 0o755)
        env = dict(os.environ, PATH=opener_folder + os.pathsep + os.environ.get("PATH", ""))
        for part in arguments.parts:
            levels, _, options = part.partition(":")
            state, _, log = run(arguments.oro, arguments.data, int(levels), options, state, env)
            pages += [line for line in log.splitlines() if line.startswith("[Intent] Open ")]
        if os.path.exists(handed):
            with open(handed) as opened:
                sys.exit(f"a headless run handed pages to the desktop opener:\n{opened.read()}")
    _, _, _, _, heroes, chests, spent = state
    if arguments.meta and (heroes <= first[4] or chests == 0 or spent == 0 or not pages):
        sys.exit(f"no heroes bought, no chest board opened or no rating: heroes {heroes}, chests "
                 f"{chests}, gems spent {spent}, pages asked for {pages}")


main()
