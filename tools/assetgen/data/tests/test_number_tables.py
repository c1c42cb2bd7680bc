#!/usr/bin/env python3
"""Checks the sequence tables of the games of spoken numbers: the format the
games read and the rules that make every block a fair trial (see
make_number_tables.py).

Usage: test_number_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_number_tables.py"
BOM = b"\xef\xbb\xbf"

# (game folder, file name); every game has spans 2-6 on six buttons and 2-9 on nine.
GAMES = [("treasure", "coins.txt"), ("ghosthouse", "horrors.txt")]
LAYOUTS = [("6pos", 6, range(2, 7)), ("9pos", 9, range(2, 10))]
FEWEST = 30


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
    found = [f"line {n}: {line!r} is not a place number"
             for n, line in enumerate(lines, 1) if not line.isdigit()]
    if found:
        return found
    if len(lines) % span:
        return [f"{len(lines)} lines do not make whole blocks of {span}"]
    blocks = [tuple(int(x) for x in lines[i:i + span]) for i in range(0, len(lines), span)]
    if len(blocks) < fewest:
        found.append(f"{len(blocks)} blocks, fewer than {fewest}")
    seen = set()
    for n, block in enumerate(blocks, 1):
        if any(p >= places for p in block):
            found.append(f"block {n} {block}: a place beyond 0-{places - 1}")
        if len(set(block)) != span:
            found.append(f"block {n} {block}: a number twice")
        if block in seen:
            found.append(f"block {n} {block}: already in the table")
        seen.add(block)
        for a, b, c in zip(block, block[1:], block[2:]):
            if b - a == c - b and abs(b - a) == 1:
                found.append(f"block {n} {block}: counts {a + 1}-{b + 1}-{c + 1}")
    if found:
        return found
    mean = len(blocks) / places
    for position in range(span):
        for place in range(places):
            count = sum(block[position] == place for block in blocks)
            if not 0.5 * mean <= count <= 1.5 * mean:
                found.append(f"number {place + 1} is at position {position + 1} {count} times, "
                             f"against {mean:.1f} on average")
    return found


class NumberTablesTest(unittest.TestCase):
    data_folder = None

    def test_every_table_is_readable_and_fair(self):
        for game, file_name in GAMES:
            for folder, places, spans in LAYOUTS:
                for span in spans:
                    name = f"pos/{game}/{folder}/{span}{file_name}"
                    with self.subTest(table=name):
                        path = self.data_folder / name
                        self.assertTrue(path.is_file(), f"{path} is missing")
                        fewest = min(FEWEST, places * (places - 1)) if span == 2 else FEWEST
                        self.assertEqual(problems(path.read_bytes(), places, span, fewest), [])

    def test_each_fault_is_caught(self):
        # Three blocks of two on three places, each number once at each position.
        good = BOM + b"\r\n".join(b"%d" % p for p in (0, 2, 1, 0, 2, 1))
        self.assertEqual(problems(good, 3, 2, 3), [])
        faults = {
            "no mark": (good[len(BOM):], 3, 2, "mark"),
            "LF line ends": (good.replace(b"\r\n", b"\n"), 3, 2, "CR LF"),
            "not a number": (good.replace(b"2", b"x", 1), 3, 2, "not a place number"),
            "a part block": (good + b"\r\n0", 3, 2, "whole blocks"),
            "too few blocks": (BOM + b"0\r\n2", 3, 2, "fewer than"),
            "a number out of range": (good.replace(b"2", b"3", 1), 3, 2, "beyond"),
            "a number twice": (BOM + b"0\r\n0", 3, 2, "twice"),
            "a block twice": (good + b"\r\n0\r\n2", 3, 2, "already"),
            "counting up": (BOM + b"4\r\n5\r\n6", 9, 3, "counts 5-6-7"),
            "counting down": (BOM + b"2\r\n1\r\n0", 9, 3, "counts 3-2-1"),
            "lopsided": (BOM + b"0\r\n1\r\n0\r\n2\r\n1\r\n2", 3, 2, "on average"),
        }
        for fault, (data, places, span, word) in faults.items():
            with self.subTest(fault=fault):
                fewest = 2 if word == "fewer than" else 1
                self.assertIn(word, " ".join(problems(data, places, span, fewest)))

    def test_the_tables_are_what_the_generator_writes(self):
        result = subprocess.run([sys.executable, GENERATOR, "--check", self.data_folder],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_number_tables.py <assets/data folder>")
    NumberTablesTest.data_folder = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
