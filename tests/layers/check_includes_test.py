#!/usr/bin/env python3
"""Runs tools/layers/check_includes.py with the project's rules on small source trees."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools" / "layers" / "check_includes.py"
RULES = ROOT / "tools" / "layers" / "layers.json"

# Every include here keeps to the layers.
ALLOWED_TREE = {
    "engine/core/App.h": "#pragma once\n",
    "engine/core/App.cpp": '#include "engine/core/App.h"\n',
    "framework/Base.h": '#pragma once\n#include "engine/core/App.h"\n',
    "world/Road.h": '#pragma once\n#include "framework/Base.h"\n',
    "world/Hero.cpp": '#include "world/Road.h"\n#include "engine/ui/Canvas.h"\n'
                      '  #  include "flow/PlayInfo.h"\n// #include "app/LevelRun.h" is a comment\n',
    "screens/State_Main.h": '#pragma once\n#include "world/Road.h"\n',
    "flow/Rewards.cpp": '#include "ui/UiShowHide.h"\n',
    "app/Game.cpp": '#include "engine/core/App.h"\n#include "screens/State_Main.h"\n',
    "app/main.cpp": '#include "app/Game.h"\n#include "screens/State_Main.h"\n',
}
ALLOWED_INCLUDES = 12


class CheckIncludesTest(unittest.TestCase):
    def tree(self, changes):
        """The allowed tree with `changes` (path: text, or None to leave the file out)."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        src = pathlib.Path(folder.name) / "src"
        for path, text in {**ALLOWED_TREE, **changes}.items():
            if text is not None:
                (src / path).parent.mkdir(parents=True, exist_ok=True)
                (src / path).write_text(text)
        return src

    def check(self, src, rules=RULES):
        command = [sys.executable, str(CHECKER), "--src", str(src), "--rules", str(rules)]
        run = subprocess.run(command, capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines(), run.stderr

    def test_allowed_tree_passes_with_a_summary(self):
        status, lines, _ = self.check(self.tree({}))
        self.assertEqual(status, 0, lines)
        self.assertEqual(lines, [f"layers: {len(ALLOWED_TREE)} files, {ALLOWED_INCLUDES} includes, "
                                 "all within their layers"])

    def test_each_wrong_include_is_named_with_its_line(self):
        cases = [  # file, its text, the line that breaks the layers
            ("world/Effector.cpp", '#include "world/Road.h"\n#include "screens/Settings.h"\n',
             '2: world may not include screens/Settings.h'),
            ("engine/core/Time.cpp", '#include "framework/Base.h"\n',
             "1: engine may not include framework/Base.h"),
            ("config/InfrastructureModel.h", '#pragma once\n#include "services/AdPlace.h"\n',
             "2: config may not include services/AdPlace.h"),
            ("flow/Rewards.cpp", '#include "screens/State_Main.h"\n',
             "1: flow may not include screens/State_Main.h"),
            ("flow/Loader.cpp", '#include "flow/Rewards.h"\n#include "app/LevelRun.h"\n',
             "2: flow may not include app/LevelRun.h"),
        ]
        for file, text, violation in cases:
            with self.subTest(file=file):
                src = self.tree({file: text})
                status, lines, _ = self.check(src)
                self.assertEqual(status, 1, lines)
                self.assertEqual(lines[:-1], [f"{src / file}:{violation}"])
                self.assertRegex(lines[-1], r"^layers: violations: 1 in \d+ files$")

    def test_a_folder_without_a_layer_fails(self):
        src = self.tree({"net/Socket.cpp": '#include "engine/core/App.h"\n'})
        status, lines, _ = self.check(src)
        self.assertEqual(status, 1)
        self.assertIn(f"{src / 'net/Socket.cpp'}: folder net has no layer in {RULES}", lines)

    def test_an_exception_for_a_missing_file_fails(self):
        src = self.tree({})
        rules = src.parent / "layers.json"
        data = json.loads(RULES.read_text())
        data["exceptions"] = {"flow/Game.cpp": ["screens"]}
        rules.write_text(json.dumps(data))
        status, lines, _ = self.check(src, rules)
        self.assertEqual(status, 1)
        self.assertIn(f"{rules}: exception for flow/Game.cpp, which is not in {src}", lines)

    def test_rules_naming_an_unknown_folder_are_refused(self):
        src = self.tree({})
        rules = src.parent / "layers.json"
        rules.write_text('{"layers": {"engine": [], "world": ["engine", "wrold"]}}')
        status, lines, error = self.check(src, rules)
        self.assertEqual((status, lines), (2, []))
        self.assertIn("world: unknown folder wrold", error)


if __name__ == "__main__":
    unittest.main(verbosity=2)
