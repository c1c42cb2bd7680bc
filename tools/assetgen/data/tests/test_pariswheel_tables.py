#!/usr/bin/env python3
"""Checks the Paris wheel game's sequence tables: the format the game reads,
the rules that make every block a fair trial (see make_pariswheel_tables.py),
and that the files are what the seeded script writes.

Usage: test_pariswheel_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest
from collections import Counter

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_pariswheel_tables.py"
BOM = b"\xef\xbb\xbf"

# (layout folder, wagons, spans the game can ask of it)
LAYOUTS = [("6pos", 6, range(1, 7)), ("8pos", 8, range(1, 9))]


def blocks_of(data, span):
    """The table's blocks, or a message saying why the bytes are no table."""
    if not data.startswith(BOM):
        return "no UTF-8 byte-order mark"
    text = data[len(BOM):].decode("utf-8")
    if "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        return "a line end that is not CR LF"
    lines = text.split("\r\n")
    if not all(line.isdigit() for line in lines):
        return "a line that is not a wagon number"
    if len(lines) % span:
        return f"{len(lines)} lines are no whole number of blocks of {span}"
    numbers = [int(line) for line in lines]
    return [tuple(numbers[i:i + span]) for i in range(0, len(numbers), span)]


def walks_round(block, wagons):
    if len(block) < 3:
        return False
    steps = {(b - a) % wagons for a, b in zip(block, block[1:])}
    return steps in ({1}, {wagons - 1})


class PariswheelTables(unittest.TestCase):
    root = None

    def test_every_block_is_a_fair_trial_of_its_span(self):
        for folder, wagons, spans in LAYOUTS:
            for span in spans:
                path = self.root / "pos" / "pariswheel" / folder / f"{span}wagons.txt"
                with self.subTest(path=str(path)):
                    self.assertTrue(path.is_file())
                    blocks = blocks_of(path.read_bytes(), span)
                    self.assertIsInstance(blocks, list, blocks)
                    self.assertGreaterEqual(len(blocks), min(wagons, 12))
                    self.assertEqual(len(set(blocks)), len(blocks), "a block twice")
                    for block in blocks:
                        self.assertEqual(len(set(block)), span, f"a wagon twice in {block}")
                        self.assertTrue(all(w < wagons for w in block), f"no such wagon in {block}")
                        self.assertFalse(walks_round(block, wagons), f"a walk round in {block}")
                    # No wagon is much more often first than the others.
                    firsts = Counter(block[0] for block in blocks)
                    if len(blocks) >= 2 * wagons:
                        self.assertLessEqual(max(firsts.values()) - min(firsts.values()), 2)
                        self.assertEqual(len(firsts), wagons)

    def test_the_files_are_what_the_seeded_script_writes(self):
        result = subprocess.run([sys.executable, str(GENERATOR), "--check", str(self.root)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_broken_table_is_caught(self):
        self.assertIsInstance(blocks_of(b"1\r\n2", 2), str)
        self.assertIsInstance(blocks_of(BOM + b"1\n2", 2), str)
        self.assertIsInstance(blocks_of(BOM + b"1\r\n2\r\n3", 2), str)
        self.assertTrue(walks_round((5, 0, 1), 6))
        self.assertTrue(walks_round((2, 1, 0, 7), 8))
        self.assertFalse(walks_round((0, 2, 3), 6))


if __name__ == "__main__":
    PariswheelTables.root = pathlib.Path(sys.argv.pop(1))
    unittest.main()
