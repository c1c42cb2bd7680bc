#!/usr/bin/env python3
"""Writes the Paris wheel game's sequence tables into assets/data/pos/pariswheel/.

The wheel carries six wagons (folder 6pos, wagons 0-5) or eight (8pos,
wagons 0-7), numbered in the order they hang round the wheel. A table holds
the sequences of one span: blocks of `span` lines, one wagon a line, in the
order the wagons light up. The game shuffles a table and takes its first
block, so every block must be a good trial on its own:

- its wagons are different (a wagon lights once);
- from three wagons on it is no walk round the wheel, wagon after
  neighbouring wagon the same way round, which asks nothing of memory;
- across the table each wagon comes about equally often at each position,
  so no wagon is "usually first", and no block comes twice.

Small tables take every sequence the rules allow; larger ones are chosen by
a seeded greedy search, so running this again writes the same bytes. The
files are UTF-8 with a byte-order mark and CR LF between lines, as the game
reads them.

Usage: make_pariswheel_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import itertools
import pathlib
import random
import sys

from tablefiles import render, write_or_check

SEED = 20261212
BLOCKS = 36  # per table, when the rules allow more

# (layout folder, wagons, spans)
LAYOUTS = [("6pos", 6, range(1, 7)), ("8pos", 8, range(1, 9))]


def walks_round(block, wagons):
    """Every step goes to the neighbouring wagon, always the same way round."""
    if len(block) < 3:
        return False
    steps = {(b - a) % wagons for a, b in zip(block, block[1:])}
    return steps == {1} or steps == {wagons - 1}


def allowed(block, wagons):
    return len(set(block)) == len(block) and not walks_round(block, wagons)


def choose(wagons, span, rng):
    candidates = [b for b in itertools.permutations(range(wagons), span) if allowed(b, wagons)]
    rng.shuffle(candidates)
    if len(candidates) <= BLOCKS:
        return candidates
    # Greedy: each next block is the candidate that keeps the counts of
    # wagons at positions most even, among a few hundred drawn at random.
    counts = [[0] * wagons for _ in range(span)]
    chosen = []
    pool = candidates
    for _ in range(BLOCKS):
        sample = rng.sample(pool, min(300, len(pool)))
        best = min(sample, key=lambda b: sum(counts[p][w] for p, w in enumerate(b)))
        chosen.append(best)
        pool.remove(best)
        for position, wagon in enumerate(best):
            counts[position][wagon] += 1
    return chosen


def tables():
    rng = random.Random(SEED)
    for folder, wagons, spans in LAYOUTS:
        for span in spans:
            yield pathlib.Path("pos", "pariswheel", folder, f"{span}wagons.txt"), render(
                choose(wagons, span, rng))


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_pariswheel_tables.py"))
