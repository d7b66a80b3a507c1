"""Road segments and levels past level 20, for generate_content.py.

The segments ask new things of the player: switches closer together, dead zones right after a
change of shape or behind fever gates, longer gauntlets, gems only the risky shape reaches, keys
off the safe line. Levels 21 to 60 mix them with the earlier segments on a ramp: the road grows
and the share of demanding segments rises with the level.
"""
import random

# The hero's move speed in world units a second, its body depth, and the road it needs
# between two obstacles that ask different shapes (its shape turns in well under 0.1 s; the rest
# is the player's time to see and react).
MOVE_SPEED = 8.0
HERO_DEPTH = 0.8
SWITCH_ROAD = 3.5

SEGMENTS = [
    ("14_TightSwitch", "tall slot, low bar 7.5 apart",
     lambda p: (p.tall_slot(8), p.gems(10.5, 12.5), p.low_bar(15.5))),
    ("15_SlotLethal", "tall slot, lethal bar 8 apart",
     lambda p: (p.tall_slot(8), p.gems(10.5, 13), p.lethal_bar(16), p.gems(19, 25))),
    ("16_FeverLethal", "fever gates, then a lethal bar",
     lambda p: (p.fever_gate(3), p.gems(4.5, 8), p.fever_gate(9.5), p.lethal_bar(17), p.gems(20, 26))),
    ("17_HighGemsBar", "high gems for a tall hero, then a low bar",
     lambda p: (p.gems(3, 10, step=1.0, y=1.45), p.low_bar(15), p.gems(18, 24))),
    ("18_SideGemsSlot", "side gems for a wide hero, then a tall slot",
     lambda p: (p.gems(3, 9, step=1.2, x=-0.8), p.gems(3, 9, step=1.2, x=0.8), p.tall_slot(15),
                p.gems(18, 24))),
    ("19_KeyOffLine", "a key beside the line, then a tall slot",
     lambda p: (p.gems(2, 6), p.key(9, x=1.1), p.tall_slot(17), p.gems(20, 25))),
    ("20_LongGauntlet", "tall slot, low bar, tall slot, wide window 5.1 apart",
     lambda p: (p.tall_slot(7.3), p.low_bar(12.43), p.tall_slot(17.57), p.wide_window(22.7))),
    ("21_SlotHole", "tall slot, then a centre hole",
     lambda p: (p.tall_slot(8), p.gems(10.5, 12), p.center_hole(14, 19.5), p.gems(22, 26))),
    ("22_DoubleHole", "two centre holes",
     lambda p: (p.center_hole(7, 11.5), p.gems(13, 15.5), p.center_hole(17.5, 22.5))),
]
HOLES = {"21_SlotHole": [(14, 19.5)], "22_DoubleHole": [(7, 11.5), (17.5, 22.5)]}
# The draw of each level's segments between its switches into dead zones, chosen with the
# balancing report (tools/balance/report.py) so that the casual player's win rate follows the
# target band; a level not listed takes draw 0.
FILLER_DRAWS = {
    22: 2, 24: 4, 25: 1, 27: 1, 28: 2, 29: 3, 30: 1, 31: 3,
    32: 7, 33: 3, 35: 4, 36: 1, 39: 1, 40: 1, 41: 3, 43: 8,
    44: 13, 45: 4, 46: 1, 49: 1, 51: 2, 52: 3, 54: 3,
}
DEAD_ZONES = {"15_SlotLethal", "16_FeverLethal", "21_SlotHole", "22_DoubleHole"}


def check_switches(name, obstacles):
    """Obstacles in road order; two that share no shape leave the hero road enough to switch."""
    for (_, far, (lo1, hi1), first), (near, _, (lo2, hi2), second) in zip(obstacles, obstacles[1:]):
        if max(lo1, lo2) <= min(hi1, hi2):
            continue
        road = near - far - HERO_DEPTH
        assert road >= SWITCH_ROAD - 1e-9, (name, first, second, road)


def later_levels(first_id):
    """Levels 21 to 60 as lists of segment ids; `first_id` is the id of SEGMENTS[0].

    What makes a level hard is its switches into a dead zone (a slot right before a lethal bar
    or a hole). Each level keeps the previous level's switches where they were and adds to them,
    and grows at its end, so a stretch of road a player has passed is never made harder behind a
    level they found easy; the segments between are drawn afresh for every level.
    """
    ids = {name: first_id + i for i, (name, _, _) in enumerate(SEGMENTS)}
    killers = [ids["15_SlotLethal"], ids["21_SlotHole"]]
    fillers = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] + [
        ids[n] for n in ("14_TightSwitch", "16_FeverLethal", "17_HighGemsBar", "18_SideGemsSlot",
                         "19_KeyOffLine", "20_LongGauntlet", "22_DoubleHole")]
    most_slots = 17
    order = random.Random(2160).sample(range(1, most_slots), most_slots - 1)
    killer_at = {slot: killers[i % len(killers)] for i, slot in enumerate(order)}
    chosen = []
    levels = []
    for level in range(21, 61):
        step = level - 21
        slots = 13 + step // 8
        wanted = 1 + round(step * 10 / 39)
        for slot in order:
            if len(chosen) >= wanted:
                break
            if slot < slots and slot not in chosen:
                chosen.append(slot)
        rng = random.Random(level * 1000 + FILLER_DRAWS.get(level, 0))
        road = [killer_at[i] if i in chosen else rng.choice(fillers) for i in range(slots)]
        levels.append(road)
    return levels
