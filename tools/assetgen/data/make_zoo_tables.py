#!/usr/bin/env python3
"""Writes the zoo game's sequence tables into assets/data/pos/zoo/10pos/.

Ten animals live at fixed places in the zoo, numbered 0-9 (parrot, lion,
camel, elephant, monkey, wasp, zebra, owl, frog, snake). A table holds the
sequences of one span: blocks of `span` lines, one animal a line, in the
order the animals move. The game shuffles a table and takes its first
block, so every block must be a good trial on its own:

- its animals are different (an animal moves once);
- from three animals on it is not in the animals' own order, up or down,
  which would sweep across the zoo and ask little of memory;
- across the table each animal comes about equally often at each position,
  so no animal is "usually first", and no block comes twice.

Blocks are chosen by a seeded greedy search over candidates (every
sequence the rules allow for short spans, a seeded sample for long ones),
so running this again writes the same bytes. The files are UTF-8 with a
byte-order mark and CR LF between lines, as the game reads them.

Usage: make_zoo_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import itertools
import math
import pathlib
import random
import sys

from tablefiles import render, write_or_check

SEED = 20261213
ANIMALS = 10
SPANS = range(1, ANIMALS + 1)
BLOCKS = 40  # per table
SAMPLE = 4000  # candidates drawn at random where the rules allow more


def sweeps(block):
    """The animals in their own order, up or down."""
    if len(block) < 3:
        return False
    return list(block) == sorted(block) or list(block) == sorted(block, reverse=True)


def allowed(block):
    return len(set(block)) == len(block) and not sweeps(block)


def candidates(span, rng):
    if math.perm(ANIMALS, span) <= SAMPLE:
        found = [b for b in itertools.permutations(range(ANIMALS), span) if allowed(b)]
    else:
        seen = set()
        while len(seen) < SAMPLE:
            block = tuple(rng.sample(range(ANIMALS), span))
            if allowed(block):
                seen.add(block)
        found = sorted(seen)
    rng.shuffle(found)
    return found


def choose(span, rng):
    pool = candidates(span, rng)
    if len(pool) <= BLOCKS:
        return pool
    # Greedy: each next block is the candidate that keeps the counts of
    # animals at positions most even, among a few hundred drawn at random.
    counts = [[0] * ANIMALS for _ in range(span)]
    chosen = []
    for _ in range(BLOCKS):
        sample = rng.sample(pool, min(300, len(pool)))
        best = min(sample, key=lambda b: sum(counts[p][a] for p, a in enumerate(b)))
        chosen.append(best)
        pool.remove(best)
        for position, animal in enumerate(best):
            counts[position][animal] += 1
    return chosen


def tables():
    rng = random.Random(SEED)
    for span in SPANS:
        yield pathlib.Path("pos", "zoo", "10pos", f"{span}animals.txt"), render(choose(span, rng))


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_zoo_tables.py"))
