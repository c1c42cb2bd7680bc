#!/usr/bin/env python3
"""Checks the paint game's sequence tables: the format the game reads and
the rules that make every block a fair trial (see make_paint_tables.py).
The checks of a table are the cans tables' own.

Usage: test_paint_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest

from test_cans_tables import problems

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_paint_tables.py"

# (layout folder, pots out, spans, fewest blocks): four pots up to span 4,
# eight up to 8; every span a run can reach, from the lowest start of 2.
LAYOUTS = [("4pos", 4, range(2, 5), 12), ("8pos", 8, range(2, 9), 24)]


class PaintTablesTest(unittest.TestCase):
    data_folder = None

    def test_every_table_is_readable_and_fair(self):
        for folder, pots, spans, fewest in LAYOUTS:
            for span in spans:
                name = f"pos/paint/{folder}/{span}colors.txt"
                with self.subTest(table=name):
                    path = self.data_folder / name
                    self.assertTrue(path.is_file(), f"{path} is missing")
                    self.assertEqual(problems(path.read_bytes(), pots, span, fewest), [])

    def test_four_pots_ask_only_for_the_first_four_colours(self):
        for span in range(2, 5):
            text = (self.data_folder / f"pos/paint/4pos/{span}colors.txt").read_text("utf-8-sig")
            self.assertLessEqual(max(int(line) for line in text.split()), 3)

    def test_the_tables_are_what_the_generator_writes(self):
        result = subprocess.run([sys.executable, GENERATOR, "--check", self.data_folder],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_paint_tables.py <assets/data folder>")
    PaintTablesTest.data_folder = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
