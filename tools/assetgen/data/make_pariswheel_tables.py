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

SEED = 20261212
BOM = "\ufeff"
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


def render(blocks):
    lines = [str(wagon) for block in blocks for wagon in block]
    return (BOM + "\r\n".join(lines)).encode("utf-8")


def tables():
    rng = random.Random(SEED)
    for folder, wagons, spans in LAYOUTS:
        for span in spans:
            yield pathlib.Path("pos", "pariswheel", folder, f"{span}wagons.txt"), render(
                choose(wagons, span, rng))


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    default = pathlib.Path(__file__).resolve().parents[3] / "assets" / "data"
    root = pathlib.Path(rest[0]) if rest else default
    stale = []
    for relative, data in tables():
        path = root / relative
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in stale:
        print(f"{path}: differs from what make_pariswheel_tables.py writes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
