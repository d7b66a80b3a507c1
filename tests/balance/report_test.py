#!/usr/bin/python3
"""The ramp rules and the target band of tools/balance/report.py on small tables of win rates."""
import importlib.util
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SPEC = importlib.util.spec_from_file_location("report", ROOT / "tools" / "balance" / "report.py")
report = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(report)

RAMP = {"expertWinRate": 1.0, "casualFloor": 0.35, "mostEasierStep": 0.15, "beginnerLevels": 2,
        "beginnerWinRate": 0.5}
BAND = {"firstLevel": 1, "lastLevel": 3, "lowAtFirst": 0.0, "highAtFirst": 0.2, "lowAtLast": 0.4,
        "highAtLast": 0.6}


def figures(runs, expert, casual, beginner):
    """{skill: {level: {"runs", "win_rate"}}} from win rates of levels 1, 2, ..."""
    return {skill: {level: {"runs": runs, "win_rate": rate} for level, rate in enumerate(rates, 1)}
            for skill, rates in (("expert", expert), ("casual", casual), ("beginner", beginner))}


class RampTest(unittest.TestCase):
    def test_each_rule_names_the_level_that_breaks_it(self):
        cases = [
            ([1, 1, 1], [1, 0.9, 0.8], [1, 1, 0], []),
            ([1, 0.95, 1], [1, 0.9, 0.8], [1, 1, 0], ["expert wins 95% of level 2"]),
            ([1, 1, 1], [1, 0.7, 0.9], [1, 1, 0], ["casual: level 3 is 20 points easier than level 2"]),
            ([1, 1, 1], [1, 0.9, 0.3], [1, 1, 0], ["casual wins 30% of level 3"]),
            ([1, 1, 1], [0.8, 0.8, 0.8], [1, 1, 0], ["casual: level 3 is no harder than level 1"]),
            ([1, 1, 1], [1, 0.9, 0.8], [1, 0.4, 0], ["beginner wins 40% of level 2"]),
        ]
        for expert, casual, beginner, failures in cases:
            with self.subTest(casual=casual, expert=expert, beginner=beginner):
                self.assertEqual(report.ramp_failures(figures(20, expert, casual, beginner), RAMP),
                                 failures)

    def test_the_tolerance_forgives_the_steps_of_a_short_run_but_not_the_expert(self):
        short = figures(3, [1, 2 / 3, 1], [2 / 3, 1 / 3, 2 / 3], [1, 1 / 3, 0])
        self.assertEqual(len(report.ramp_failures(short, RAMP)), 5)
        self.assertEqual(report.ramp_failures(short, RAMP, tolerance=1),
                         ["expert wins 67% of level 2"])

    def test_levels_outside_the_band_are_listed_with_it(self):
        casual = figures(20, [1, 1, 1], [1, 0.9, 0.3], [1, 1, 1])["casual"]
        outside = [tuple(round(v, 6) for v in row) for row in report.outside_band(casual, BAND)]
        self.assertEqual(outside, [(2, 0.1, 0.2, 0.4), (3, 0.7, 0.4, 0.6)])


if __name__ == "__main__":
    unittest.main()
