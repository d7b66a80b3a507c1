#!/usr/bin/env python3
"""Checks that every `#include "folder/..."` in the sources keeps to the layers.

Usage: tools/layers/check_includes.py [--src DIR] [--rules FILE]
       (defaults: the repository's src/ and tools/layers/layers.json beside this script)

The rules file names, under "layers", each folder of the source tree and the folders it may
include besides itself; under "exceptions", single files (path below the source tree) and the
folders each may include besides its own folder's. Every include that breaks them prints as
`file:line: <folder> may not include <path>`, as does a source file in a folder the rules do
not name and an exception for a file that is not there; then the exit status is 1. Otherwise
one summary line prints and the status is 0. Unreadable rules or source folder exit with 2.
"""
import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
RULES = pathlib.Path(__file__).resolve().parent / "layers.json"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".cpp"}


class RulesError(Exception):
    pass


class Rules:
    def __init__(self, path):
        self.path = path
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            raise RulesError(f"{path}: {error}")
        if not isinstance(data, dict) or not isinstance(data.get("layers"), dict):
            raise RulesError(f'{path}: no "layers" object')
        if not isinstance(data.get("exceptions", {}), dict):
            raise RulesError(f'{path}: "exceptions" is not an object')
        self.names = set(data["layers"])
        self.allowed = {folder: self._folders(below, folder) | {folder}
                        for folder, below in data["layers"].items()}
        self.exceptions = {}
        for file, extra in data.get("exceptions", {}).items():
            self._folders([folder_of(file)], file)
            self.exceptions[file] = self._folders(extra, file)

    def _folders(self, names, owner):
        if not isinstance(names, list):
            raise RulesError(f"{self.path}: {owner}: expected a list of folders")
        unknown = [name for name in names if name not in self.names]
        if unknown:
            raise RulesError(f"{self.path}: {owner}: unknown folder {', '.join(map(str, unknown))}")
        return set(names)

    def may_include(self, file):
        return self.allowed[folder_of(file)] | self.exceptions.get(file, set())


def folder_of(path):
    head, slash, _ = path.partition("/")
    return head if slash else None


def includes(file):
    text = file.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def source_files(src):
    return sorted(path for path in src.rglob("*")
                  if path.suffix in SOURCE_SUFFIXES and path.is_file())


def check(src, rules):
    """Returns the violations, and the numbers of files and includes checked."""
    violations = []
    files = source_files(src)
    checked_includes = 0
    for file in files:
        relative = file.relative_to(src).as_posix()
        folder = folder_of(relative)
        if folder not in rules.allowed:
            violations.append(f"{file}: folder {folder or '(top)'} has no layer in {rules.path}")
            continue
        may_include = rules.may_include(relative)
        for line, target in includes(file):
            checked_includes += 1
            target_folder = folder_of(target)
            if target_folder in rules.allowed and target_folder not in may_include:
                violations.append(f"{file}:{line}: {folder} may not include {target}")
    present = {file.relative_to(src).as_posix() for file in files}
    for file in rules.exceptions:
        if file not in present:
            violations.append(f"{rules.path}: exception for {file}, which is not in {src}")
    return violations, len(files), checked_includes


def main():
    parser = argparse.ArgumentParser(description="Checks the sources' includes against the layers.")
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "src",
                        help="source tree (default: src/)")
    parser.add_argument("--rules", type=pathlib.Path, default=RULES,
                        help="layers and exceptions (default: layers.json beside this script)")
    arguments = parser.parse_args()
    if not arguments.src.is_dir():
        print(f"layers: no source folder {arguments.src}", file=sys.stderr)
        return 2
    try:
        rules = Rules(arguments.rules)
    except RulesError as error:
        print(f"layers: bad rules: {error}", file=sys.stderr)
        return 2
    violations, files, checked = check(arguments.src, rules)
    for violation in violations:
        print(violation)
    if violations:
        print(f"layers: violations: {len(violations)} in {files} files")
        return 1
    print(f"layers: {files} files, {checked} includes, all within their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
