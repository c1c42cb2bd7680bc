#!/usr/bin/env python3
"""Writes the space game's sequence tables into assets/data/pos/space/.

At the easiest level only saucers 0-5 (the two middle rows) are out, and a
trial of up to six reads 6pos/; otherwise all ten saucers 0-9 are out and a
trial reads 10pos/. A table holds the sequences of one span: blocks of
`span` lines, one saucer a line, in the order the saucers light up. The game
shuffles a table and takes its first block, so every block must be a good
trial on its own:

- its saucers are different (a saucer lights once);
- it never walks straight along the saucers' numbers (0 1 2 is a row read
  left to right, no memory task);
- across the table each saucer comes equally often at each position, so no
  saucer is "usually first", and no block comes twice.

Each group of blocks is one seeded shuffle of the saucers read as a ring:
block r starts at its r-th saucer and takes the next `span`. Over a group
every saucer stands once at every position. Running this again writes the
same bytes, in the format make_cans_tables.py writes.

Usage: make_space_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import pathlib
import random
import sys

from tablefiles import render, write_or_check


SEED = 20261212
GROUPS = 4  # a table has GROUPS x saucers blocks

# (layout folder, saucers out, spans)
LAYOUTS = [
    ("6pos", 6, range(2, 7)),
    ("10pos", 10, range(2, 11)),
]


def straight(block):
    steps = [b - a for a, b in zip(block, block[1:])]
    return len(block) >= 3 and (all(s == 1 for s in steps) or all(s == -1 for s in steps))


def group(saucers, span, rng):
    """One group: a ring of shuffled saucers, a block from each starting point."""
    while True:
        ring = list(range(saucers))
        rng.shuffle(ring)
        blocks = [tuple(ring[(start + i) % saucers] for i in range(span))
                  for start in range(saucers)]
        if not any(straight(block) for block in blocks):
            return blocks


def choose(saucers, span, rng):
    blocks = []
    while len(blocks) < GROUPS * saucers:
        candidate = group(saucers, span, rng)
        if not set(candidate) & set(blocks):
            blocks += candidate
    return blocks


def tables():
    rng = random.Random(SEED)
    for folder, saucers, spans in LAYOUTS:
        for span in spans:
            yield pathlib.Path("pos", "space", folder, f"{span}ufos.txt"), render(
                choose(saucers, span, rng))


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_space_tables.py"))
