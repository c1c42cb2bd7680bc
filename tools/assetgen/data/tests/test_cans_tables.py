#!/usr/bin/env python3
"""Checks the cans game's sequence tables: the format the game reads and the
rules that make every block a fair trial (see make_cans_tables.py).

Usage: test_cans_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_cans_tables.py"
BOM = b"\xef\xbb\xbf"

# (file under the data folder, places, span, fewest blocks)
TABLES = [
    ("pos/cans/4pos/1cans.txt", 4, 1, 4),
    ("pos/cans/4pos/2cans.txt", 4, 2, 12),
    ("pos/cans/4pos/3cans.txt", 4, 3, 20),
    ("pos/cans/4pos/4cans.txt", 4, 4, 20),
    ("pos/cans/8pos/5cans.txt", 8, 5, 24),
    ("pos/cans/8pos/6cans.txt", 8, 6, 24),
    ("pos/cans/8pos/7cans.txt", 8, 7, 24),
    ("pos/cans/8pos/8cans.txt", 8, 8, 24),
]


def is_right_step(a, b):
    return b == a + 1 and a // 4 == b // 4


def problems(data, places, span, fewest):
    """What is wrong with one table's bytes, as readable messages."""
    if not data.startswith(BOM):
        return ["no UTF-8 byte-order mark"]
    text = data[len(BOM):].decode("utf-8")
    if text.endswith("\r\n"):
        text = text[:-2]  # a final line end is harmless: the game skips it
    if "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        return ["a line end that is not CR LF"]
    lines = text.split("\r\n")
    found = []
    for number, line in enumerate(lines, 1):
        if not line.isdigit():
            found.append(f"line {number}: {line!r} is not a place number")
    if found:
        return found
    if len(lines) % span:
        found.append(f"{len(lines)} lines do not make whole blocks of {span}")
    blocks = [tuple(int(x) for x in lines[i:i + span]) for i in range(0, len(lines) - span + 1, span)]
    if len(blocks) < fewest:
        found.append(f"{len(blocks)} blocks, fewer than {fewest}")
    seen = set()
    for number, block in enumerate(blocks, 1):
        if any(p >= places for p in block):
            found.append(f"block {number} {block}: a place beyond 0-{places - 1}")
        if len(set(block)) != span:
            found.append(f"block {number} {block}: a place twice")
        if block in seen:
            found.append(f"block {number} {block}: already in the table")
        seen.add(block)
        steps = list(zip(block, block[1:]))
        if span >= 4 and (all(b - a == 1 for a, b in steps) or all(a - b == 1 for a, b in steps)):
            found.append(f"block {number} {block}: a straight run along the shelf")
    if found:
        return found
    # About as often at each position, every place: within half the mean.
    mean = len(blocks) / places
    for position in range(span):
        for place in range(places):
            count = sum(block[position] == place for block in blocks)
            if not 0.5 * mean <= count <= 1.5 * mean:
                found.append(f"place {place} is at position {position + 1} {count} times, "
                             f"against {mean:.1f} on average")
    steps = [step for block in blocks for step in zip(block, block[1:])]
    if steps and sum(is_right_step(a, b) for a, b in steps) > 0.3 * len(steps):
        found.append("mostly left-to-right steps")
    return found


class CansTablesTest(unittest.TestCase):
    data_folder = None

    def test_every_table_is_readable_and_fair(self):
        for name, places, span, fewest in TABLES:
            with self.subTest(table=name):
                path = self.data_folder / name
                self.assertTrue(path.is_file(), f"{path} is missing")
                self.assertEqual(problems(path.read_bytes(), places, span, fewest), [])

    def test_each_fault_is_caught(self):
        # Four blocks of three, each place once at each position.
        good = BOM + b"\r\n".join(b"%d" % p for p in (0, 2, 1, 1, 0, 3, 2, 3, 0, 3, 1, 2))
        self.assertEqual(problems(good, 4, 3, 4), [])
        self.assertEqual(problems(good + b"\r\n", 4, 3, 4), [])
        faults = {  # what is done to the table, and the word the report must hold
            "no mark": (good[len(BOM):], "mark"),
            "LF line ends": (good.replace(b"\r\n", b"\n"), "CR LF"),
            "a lone CR": (good.replace(b"\r\n", b"\r", 1), "CR LF"),
            "an empty line": (good.replace(b"\r\n", b"\r\n\r\n", 1), "not a place number"),
            "not a number": (good.replace(b"3", b"x", 1), "not a place number"),
            "a part block": (good + b"\r\n0", "whole blocks"),
            "too few blocks": (BOM + b"0\r\n2\r\n1", "fewer than"),
            "a place out of range": (good.replace(b"3", b"4", 1), "beyond"),
            "a place twice": (good.replace(b"0\r\n2\r\n1", b"0\r\n2\r\n0", 1), "twice"),
            "a block twice": (good + b"\r\n0\r\n2\r\n1", "already"),
        }
        for fault, (data, word) in faults.items():
            with self.subTest(fault=fault):
                self.assertIn(word, " ".join(problems(data, 4, 3, 4)))
        run = BOM + b"\r\n".join(b"%d" % p for p in (0, 1, 2, 3, 3, 1, 0, 2))
        self.assertIn("straight run", " ".join(problems(run, 4, 4, 2)))
        lopsided = BOM + b"\r\n".join(b"%d" % p for p in (0, 2, 0, 3, 0, 1, 1, 3, 2, 1, 3, 1))
        self.assertIn("on average", " ".join(problems(lopsided, 4, 2, 6)))

    def test_the_tables_are_what_the_generator_writes(self):
        result = subprocess.run([sys.executable, GENERATOR, "--check", self.data_folder],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_cans_tables.py <assets/data folder>")
    CansTablesTest.data_folder = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
