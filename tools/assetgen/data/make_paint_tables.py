#!/usr/bin/env python3
"""Writes the paint game's sequence tables into assets/data/pos/paint/.

A number in a table is a colour, and so the paint pot of that colour: pots
0-3 stand in the upper row, 4-7 in the lower one, each left to right. While
four pots are out a trial reads 4pos/ (colours 0-3); with eight out it reads
8pos/ (colours 0-7). A table holds the sequences of one span: blocks of
`span` lines, one colour a line, in the order they are named. The game
shuffles a table and takes its first block, so every block must be a good
trial on its own:

- its colours are different (a colour is named once);
- from four colours on it is no straight run along the pots (0 1 2 3);
- across the table each colour comes equally often at each position, so no
  colour is "usually first", and no block comes twice.

Four pots give few sequences, so their tables take every one the rules
allow. With eight, each group of blocks is one seeded shuffle of the colours
read as a ring: block r starts at its r-th colour and takes the next `span`,
so over a group every colour stands once at every position. Running this
again writes the same bytes.

Usage: make_paint_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import itertools
import pathlib
import random
import sys

from tablefiles import render, write_or_check

SEED = 20261213
GROUPS = 4  # an eight-pot table has GROUPS x 8 blocks

# (layout folder, pots out, spans)
LAYOUTS = [
    ("4pos", 4, range(2, 5)),
    ("8pos", 8, range(2, 9)),
]


def straight(block):
    steps = [b - a for a, b in zip(block, block[1:])]
    return len(block) >= 4 and (all(s == 1 for s in steps) or all(s == -1 for s in steps))


def every_block(pots, span):
    return [block for block in itertools.permutations(range(pots), span) if not straight(block)]


def ring_groups(pots, span, rng):
    blocks = []
    while len(blocks) < GROUPS * pots:
        ring = list(range(pots))
        rng.shuffle(ring)
        group = [tuple(ring[(start + i) % pots] for i in range(span)) for start in range(pots)]
        if not any(straight(block) for block in group) and not set(group) & set(blocks):
            blocks += group
    return blocks


def tables():
    rng = random.Random(SEED)
    for folder, pots, spans in LAYOUTS:
        for span in spans:
            blocks = every_block(pots, span) if pots == 4 else ring_groups(pots, span, rng)
            yield pathlib.Path("pos", "paint", folder, f"{span}colors.txt"), render(blocks)


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_paint_tables.py"))
