#!/usr/bin/env python3
"""Writes the sounds of calls.tsv into assets/ and their credits into
assets/CREDITS.md.

Each sound comes from a Debian package: the package is fetched with
`apt-get download` (or taken from --debs, a folder of .deb files), unpacked
into a temporary folder, and the named file cut to its part, turned into a
16-bit mono WAV at 44.1 kHz (the rate the program's mixer opens at), with
silence trimmed off both ends, short fades, and its peak levelled to -3 dB
so no call is much louder than another. Run it again after adding a line;
it writes every sound of the table, the same bytes each time (sox -R).

Usage: import_calls.py [--debs folder]
"""

import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
ASSETS = ROOT / "assets"


def catalogue(path=HERE / "calls.tsv"):
    """The table's lines as (target, package, inner path, start, length)."""
    rows = []
    for line in path.read_text("utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        target, package, inner, start, length = line.split("\t")
        rows.append((target, package, inner, float(start), float(length)))
    return rows


def fetch(package, debs, work):
    """The unpacked package and its version and licence."""
    found = sorted(pathlib.Path(debs).glob(f"{package}_*.deb")) if debs else []
    if not found:
        subprocess.run(["apt-get", "download", package], cwd=work, check=True)
        found = sorted(pathlib.Path(work).glob(f"{package}_*.deb"))
    deb = found[-1]
    unpacked = pathlib.Path(work) / package
    subprocess.run(["dpkg-deb", "-x", str(deb), str(unpacked)], check=True)
    version = subprocess.run(["dpkg-deb", "-f", str(deb), "Version"], check=True,
                             capture_output=True, text=True).stdout.strip()
    copyright_file = unpacked / "usr/share/doc" / package / "copyright"
    licence = re.search(r"^License:\s*(\S+)", copyright_file.read_text("utf-8"), re.M)
    holder = re.search(r"^Copyright:\s*(.+)$", copyright_file.read_text("utf-8"), re.M)
    return unpacked, version, licence.group(1), holder.group(1).strip()


def convert(source, target, start, length, work):
    target.parent.mkdir(parents=True, exist_ok=True)
    trim = ["trim", str(start)] + ([str(length)] if length > 0 else [])
    # Cut and trimmed first: the fades need to know the length.
    cut = pathlib.Path(work) / "cut.wav"
    subprocess.run(["sox", "-R", str(source), "-r", "44100", "-c", "1", "-b", "16", str(cut)] + trim +
                   ["gain", "-6", "highpass", "40", "silence", "1", "0.01", "-50d", "reverse",
                    "silence", "1", "0.01", "-50d", "reverse"], check=True)
    subprocess.run(["sox", "-R", str(cut), str(target), "fade", "t", "0.01", "-0", "0.06", "norm", "-3"],
                   check=True)
    cut.unlink()


def main(argv):
    debs = argv[argv.index("--debs") + 1] if "--debs" in argv else None
    packages = {}
    lines = ["# Credits", "",
             "Sounds in this folder that were not made for this program, where they",
             "come from and under which licence they are shipped. Written by",
             "tools/assetgen/calls/import_calls.py from calls.tsv beside it.", "",
             "| file | Debian package | version | original file | copyright | licence |",
             "|---|---|---|---|---|---|"]
    with tempfile.TemporaryDirectory() as work:
        for target, package, inner, start, length in catalogue():
            if package not in packages:
                packages[package] = fetch(package, debs, work)
            unpacked, version, licence, holder = packages[package]
            convert(unpacked / inner, ASSETS / target, start, length, work)
            lines.append(f"| {target} | {package} | {version} | /{inner} | {holder} | {licence} |")
    lines += ["", "The licence texts are in /usr/share/common-licenses/ on Debian systems."]
    (ASSETS / "CREDITS.md").write_text("\n".join(lines) + "\n", "utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
