#!/usr/bin/env python3
"""Checks the space game's sequence tables: the format the game reads and
the rules that make every block a fair trial (see make_space_tables.py).
The checks of a table are the cans tables' own.

Usage: test_space_tables.py <assets/data folder>
"""

import pathlib
import subprocess
import sys
import unittest

from test_cans_tables import problems

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent / "make_space_tables.py"

# (layout folder, saucers out, spans): six saucers up to span 6, ten up to 10.
LAYOUTS = [("6pos", 6, range(2, 7)), ("10pos", 10, range(2, 11))]


class SpaceTablesTest(unittest.TestCase):
    data_folder = None

    def test_every_table_is_readable_and_fair(self):
        for folder, saucers, spans in LAYOUTS:
            for span in spans:
                name = f"pos/space/{folder}/{span}ufos.txt"
                with self.subTest(table=name):
                    path = self.data_folder / name
                    self.assertTrue(path.is_file(), f"{path} is missing")
                    self.assertEqual(problems(path.read_bytes(), saucers, span, 3 * saucers), [])

    def test_the_easy_layout_asks_only_for_the_middle_saucers(self):
        for span in range(2, 7):
            text = (self.data_folder / f"pos/space/6pos/{span}ufos.txt").read_text("utf-8-sig")
            self.assertLessEqual(max(int(line) for line in text.split()), 5)

    def test_the_tables_are_what_the_generator_writes(self):
        result = subprocess.run([sys.executable, GENERATOR, "--check", self.data_folder],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_space_tables.py <assets/data folder>")
    SpaceTablesTest.data_folder = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
