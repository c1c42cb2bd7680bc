#!/usr/bin/env python3
"""Checks the sounds taken from Debian packages (calls.tsv): each is in
assets/ in the form the program plays, short enough for a demonstration,
not silent, and credited in assets/CREDITS.md; and every sound in assets/
is one of them, so nothing is shipped without its credit.

Usage: test_calls.py <assets folder>
"""

import array
import pathlib
import sys
import unittest
import wave

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
from import_calls import catalogue  # noqa: E402


def problems(path):
    """What is wrong with one WAV file, as readable messages."""
    try:
        with wave.open(str(path)) as wav:
            rate, channels, width = wav.getframerate(), wav.getnchannels(), wav.getsampwidth()
            frames = wav.readframes(wav.getnframes())
    except (OSError, wave.Error, EOFError) as error:
        return [f"not a readable WAV: {error}"]
    found = []
    if (rate, channels, width) != (44100, 1, 2):
        found.append(f"{rate} Hz, {channels} channels, {8 * width} bits, not 44100 Hz mono 16 bits")
        return found
    samples = array.array("h", frames)
    seconds = len(samples) / rate
    if not 0.3 <= seconds <= 2.5:
        found.append(f"{seconds:.2f} s long, not 0.3 to 2.5 s")
    if samples and max(abs(s) for s in samples) < 0.25 * 32767:
        found.append("too quiet: its peak is below -12 dB")
    return found


class CallsTest(unittest.TestCase):
    assets = None

    def test_every_sound_is_there_playable_and_credited(self):
        credits = (self.assets / "CREDITS.md").read_text("utf-8")
        for target, package, inner, _, _ in catalogue():
            with self.subTest(sound=target):
                self.assertTrue((self.assets / target).is_file(), f"{target} is missing")
                self.assertEqual(problems(self.assets / target), [])
                self.assertIn(f"| {target} | {package} |", credits)
                self.assertIn(inner, credits)

    def test_no_sound_is_shipped_without_its_line(self):
        listed = {target for target, *_ in catalogue()}
        shipped = {str(p.relative_to(self.assets)) for p in (self.assets / "sfx").rglob("*")
                   if p.is_file()}
        self.assertEqual(shipped - listed, set())

    def test_each_fault_is_caught(self):
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            def write(name, rate, channels, seconds, peak):
                path = pathlib.Path(folder) / name
                with wave.open(str(path), "wb") as wav:
                    wav.setnchannels(channels)
                    wav.setsampwidth(2)
                    wav.setframerate(rate)
                    count = int(rate * seconds) * channels
                    wav.writeframes(array.array("h", [peak if i % 2 else -peak
                                                      for i in range(count)]).tobytes())
                return path
            self.assertEqual(problems(write("good.wav", 44100, 1, 1.0, 20000)), [])
            for name, args, word in [("stereo.wav", (44100, 2, 1.0, 20000), "mono"),
                                     ("slow.wav", (22050, 1, 1.0, 20000), "44100"),
                                     ("long.wav", (44100, 1, 4.0, 20000), "long"),
                                     ("quiet.wav", (44100, 1, 1.0, 500), "quiet")]:
                with self.subTest(fault=name):
                    self.assertIn(word, " ".join(problems(write(name, *args))))
            broken = pathlib.Path(folder) / "broken.wav"
            broken.write_bytes(b"RIFF....WAVE")
            self.assertIn("readable", " ".join(problems(broken)))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: test_calls.py <assets folder>")
    CallsTest.assets = pathlib.Path(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
