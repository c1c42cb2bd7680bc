#!/usr/bin/env python3
"""Checks the zoo game's sequence tables: the format the game reads, the
rules that make every block a fair trial (see make_zoo_tables.py), and that
the files are what the seeded script writes.

Usage: test_zoo_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest
from collections import Counter

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_zoo_tables.py"
BOM = b"\xef\xbb\xbf"
ANIMALS = 10


def blocks_of(data, span):
    """The table's blocks, or a message saying why the bytes are no table."""
    if not data.startswith(BOM):
        return "no UTF-8 byte-order mark"
    text = data[len(BOM):].decode("utf-8")
    if "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        return "a line end that is not CR LF"
    lines = text.split("\r\n")
    if not all(line.isdigit() for line in lines):
        return "a line that is not an animal number"
    if len(lines) % span:
        return f"{len(lines)} lines are no whole number of blocks of {span}"
    numbers = [int(line) for line in lines]
    return [tuple(numbers[i:i + span]) for i in range(0, len(numbers), span)]


def sweeps(block):
    return len(block) >= 3 and (list(block) == sorted(block) or
                                list(block) == sorted(block, reverse=True))


class ZooTables(unittest.TestCase):
    root = None

    def test_every_block_is_a_fair_trial_of_its_span(self):
        for span in range(1, ANIMALS + 1):
            path = self.root / "pos" / "zoo" / "10pos" / f"{span}animals.txt"
            with self.subTest(path=str(path)):
                self.assertTrue(path.is_file())
                blocks = blocks_of(path.read_bytes(), span)
                self.assertIsInstance(blocks, list, blocks)
                self.assertGreaterEqual(len(blocks), ANIMALS)
                self.assertEqual(len(set(blocks)), len(blocks), "a block twice")
                for block in blocks:
                    self.assertEqual(len(set(block)), span, f"an animal twice in {block}")
                    self.assertTrue(all(a < ANIMALS for a in block), f"no such animal in {block}")
                    self.assertFalse(sweeps(block), f"the animals in order in {block}")
                # Every animal comes first, none much more often than another.
                firsts = Counter(block[0] for block in blocks)
                self.assertEqual(len(firsts), ANIMALS)
                self.assertLessEqual(max(firsts.values()) - min(firsts.values()), 2)

    def test_the_files_are_what_the_seeded_script_writes(self):
        result = subprocess.run([sys.executable, str(GENERATOR), "--check", str(self.root)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_broken_table_is_caught(self):
        self.assertIsInstance(blocks_of(b"1\r\n2", 2), str)
        self.assertIsInstance(blocks_of(BOM + b"1\n2", 2), str)
        self.assertIsInstance(blocks_of(BOM + b"1\r\n2\r\n3", 2), str)
        self.assertTrue(sweeps((2, 5, 9)))
        self.assertTrue(sweeps((8, 3, 1, 0)))
        self.assertFalse(sweeps((2, 9, 5)))


if __name__ == "__main__":
    ZooTables.root = pathlib.Path(sys.argv.pop(1))
    unittest.main()
