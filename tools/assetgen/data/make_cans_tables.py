#!/usr/bin/env python3
"""Writes the cans game's sequence tables into assets/data/pos/cans/.

The shelf has places 0-3 when a trial shows up to four cans, and 0-7 on two
shelves (0-3 above, 4-7 below, each left to right) for five to eight. A table
holds the sequences of one span: blocks of `span` lines, one place a line,
in the order the cans light up. The game shuffles a table and takes its first
block, so every block must be a good trial on its own:

- its places are different (a can lights once);
- it is no straight run along the shelf (0 1 2 3 is no memory task), and on
  two shelves it never walks right to a neighbour twice in a row;
- across the table each place comes about equally often at each position,
  so no can is "usually first";
- steps to a neighbour (left, right, above, below) and longer jumps both
  occur, and no block comes twice.

Small tables take every sequence the rules allow; the others are chosen by a
seeded search, so running this again writes the same bytes. The files are
UTF-8 with a byte-order mark and CR LF between lines, as the game reads them.

Usage: make_cans_tables.py [--check] [assets/data folder]
With --check nothing is written; the exit status says whether the files on
disk are what this script makes.
"""

import itertools
import math
import pathlib
import random
import sys

from tablefiles import render, write_or_check

SEED = 20240611

# (layout folder, places, span, blocks); None takes every allowed sequence.
TABLES = [
    ("4pos", 4, 1, None),
    ("4pos", 4, 2, None),
    ("4pos", 4, 3, None),
    ("4pos", 4, 4, 20),
    ("8pos", 8, 5, 32),
    ("8pos", 8, 6, 32),
    ("8pos", 8, 7, 32),
    ("8pos", 8, 8, 32),
]


def shelf_of(place):
    return place // 4, place % 4  # (row, column)


def is_neighbour(a, b):
    (ra, ca), (rb, cb) = shelf_of(a), shelf_of(b)
    return abs(ra - rb) + abs(ca - cb) == 1


def is_right_step(a, b):
    """A step to the next can on the right on the same shelf."""
    return b == a + 1 and shelf_of(a)[0] == shelf_of(b)[0]


def allowed(block):
    if len(set(block)) != len(block):
        return False
    steps = list(zip(block, block[1:]))
    if len(block) >= 4:
        # A straight run along the shelf, either way.
        if all(b - a == 1 for a, b in steps) or all(a - b == 1 for a, b in steps):
            return False
    if len(block) >= 5:
        rights = [is_right_step(a, b) for a, b in steps]
        if any(x and y for x, y in zip(rights, rights[1:])):
            return False
        if not any(is_neighbour(a, b) for a, b in steps):
            return False
    return True


class Table:
    """Blocks being chosen, with the counts the cost is made of."""

    def __init__(self, blocks, places, span):
        self.blocks = list(blocks)
        self.target = len(blocks) / places
        self.counts = [[0] * places for _ in range(span)]
        self.neighbours = 0
        self.steps = len(blocks) * (span - 1)
        # Near what chance gives on this shelf (a half on one shelf, a third
        # on two): neither a walk along the cans nor nothing but jumps.
        pairs = list(itertools.combinations(range(places), 2))
        self.chance = sum(is_neighbour(a, b) for a, b in pairs) / len(pairs)
        for block in self.blocks:
            self._count(block, 1)

    def _count(self, block, sign):
        for position, place in enumerate(block):
            self.counts[position][place] += sign
        self.neighbours += sign * sum(is_neighbour(a, b) for a, b in zip(block, block[1:]))

    def cost(self):
        """0 for an even spread of places over positions and a fair mix of steps."""
        spread = sum((c - self.target) ** 2 for row in self.counts for c in row)
        off = abs(self.neighbours / self.steps - self.chance) if self.steps else 0.0
        return spread + 20 * max(0.0, off - 0.06)

    def replace(self, index, block):
        self._count(self.blocks[index], -1)
        self.blocks[index] = block
        self._count(block, 1)


def changed(block, places, rng):
    """A block one small step away: two cans swapped, or one moved elsewhere."""
    block = list(block)
    if len(block) > 1 and rng.random() < 0.5:
        i, j = rng.sample(range(len(block)), 2)
        block[i], block[j] = block[j], block[i]
    else:
        free = [p for p in range(places) if p not in block]
        if not free:
            return None
        block[rng.randrange(len(block))] = rng.choice(free)
    return tuple(block)


def anneal(candidates, places, span, count, rng, steps=40000):
    """Simulated annealing with small changes to one block at a time: the
    chosen blocks once their cost is 0, or None when this start got stuck."""
    table = Table(rng.sample(candidates, count), places, span)
    current = table.cost()
    temperature = 2.0
    for _ in range(steps):
        if current == 0:
            return table.blocks
        index = rng.randrange(count)
        old = table.blocks[index]
        new = changed(old, places, rng)
        if new is None or not allowed(new) or new in table.blocks:
            continue
        table.replace(index, new)
        trial = table.cost()
        if trial <= current or rng.random() < math.exp((current - trial) / temperature):
            current = trial
        else:
            table.replace(index, old)
        temperature = max(0.05, temperature * 0.9995)
    return table.blocks if current == 0 else None


def choose(places, span, count, rng):
    candidates = [b for b in itertools.permutations(range(places), span) if allowed(b)]
    if count is None:
        rng.shuffle(candidates)
        return candidates
    # An even table is usually found within a few thousand steps; now and
    # then a start gets stuck one can off, and a fresh start is quicker.
    for _ in range(20):
        blocks = anneal(candidates, places, span, count, rng)
        if blocks is not None:
            return blocks
    raise RuntimeError(f"no even table of {count} blocks of {span} from {places} places")


def tables():
    rng = random.Random(SEED)
    for folder, places, span, count in TABLES:
        yield pathlib.Path("pos", "cans", folder, f"{span}cans.txt"), render(
            choose(places, span, count, rng))


if __name__ == "__main__":
    sys.exit(write_or_check(tables(), sys.argv[1:], "make_cans_tables.py"))
