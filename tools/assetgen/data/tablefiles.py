"""What every game's table script shares: the bytes of a table file (one
place a line, CR LF, UTF-8 with a byte-order mark, as the program reads
them), and writing the tables into assets/data or, with --check, saying
which files differ from what the script writes."""

import pathlib
import sys

BOM = "\ufeff"


def render(blocks):
    lines = [str(place) for block in blocks for place in block]
    return (BOM + "\r\n".join(lines)).encode("utf-8")


def write_or_check(tables, argv, script):
    """tables: (path relative to assets/data, bytes) pairs. Returns the exit code."""
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    default = pathlib.Path(__file__).resolve().parents[3] / "assets" / "data"
    root = pathlib.Path(rest[0]) if rest else default
    stale = []
    for relative, data in tables:
        path = root / relative
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(str(path))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in stale:
        print(f"{path}: differs from what {script} writes", file=sys.stderr)
    return 1 if stale else 0
