#!/usr/bin/env python3
"""Writes the sequence tables of the games of spoken numbers into
assets/data/pos/<game>/6pos/ and 9pos/.

The program says a sequence of numbers and the trainee answers on a keypad
of six buttons (1-6, for the first spans at the first level) or nine (1-9).
A table holds the sequences of one span: blocks of `span` lines, one keypad
place (0 for the number 1, up to 8) a line, in the order they are spoken.
The game shuffles a table and takes its first block, so every block must be
a good trial on its own:

- its numbers are different (no number is said twice);
- it holds no run of three counting up or down (1-2-3, 7-6-5), which would
  be counting rather than remembering;
- across the table each number comes about equally often at each position,
  and no block comes twice.

Blocks are picked by a seeded search, so running this again writes the same
bytes. The files are UTF-8 with a byte-order mark and CR LF between lines,
as the games read them.

Usage: make_number_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import pathlib
import random
import sys

from tablefiles import render, write_or_check

BLOCKS = 40
# (game folder, table file name, seed)
GAMES = [
    ("treasure", "coins.txt", 20240702),
    ("ghosthouse", "horrors.txt", 20240703),
]
# (layout folder, places, spans)
LAYOUTS = [
    ("6pos", 6, range(2, 7)),
    ("9pos", 9, range(2, 10)),
]


def has_run(block):
    """Three in a row counting up or down by one."""
    for a, b, c in zip(block, block[1:], block[2:]):
        if b - a == c - b and abs(b - a) == 1:
            return True
    return False


def allowed(block):
    return len(set(block)) == len(block) and not has_run(block)


def choose(places, span, rng):
    """BLOCKS different allowed blocks (fewer when fewer exist), each added
    where it evens out the numbers at each position most."""
    counts = [[0] * places for _ in range(span)]
    chosen = []
    seen = set()
    misses = 0
    while len(chosen) < BLOCKS and misses < 2000:
        candidates = []
        for _ in range(40):
            block = tuple(rng.sample(range(places), span))
            if allowed(block) and block not in seen:
                candidates.append(block)
        if not candidates:
            misses += 1
            continue
        best = min(candidates, key=lambda b: sum(counts[i][p] for i, p in enumerate(b)))
        chosen.append(best)
        seen.add(best)
        for i, p in enumerate(best):
            counts[i][p] += 1
    return chosen


def tables():
    for game, file_name, seed in GAMES:
        rng = random.Random(seed)
        for folder, places, spans in LAYOUTS:
            for span in spans:
                yield (pathlib.Path("pos", game, folder, f"{span}{file_name}"),
                       render(choose(places, span, rng)))


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_number_tables.py"))
