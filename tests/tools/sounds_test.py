"""Runs the sound tool as the build does. MIRTEL_SOUNDFONT names the soundfont."""

import os
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from xml.etree import ElementTree

TOOL = Path(__file__).resolve().parents[2] / "tools" / "sounds"
RATE = 44100
BEEP = "define beep pitch seconds=0.2: synth {seconds} sine {pitch * 2} -> fade 0.01 0 0.01\n"


def rms(samples) -> float:
    return (sum(sample * sample for sample in samples) / len(samples)) ** 0.5


class SoundToolTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "assets" / "game").mkdir(parents=True)

    def start(self, output="out", soundfont=os.environ["MIRTEL_SOUNDFONT"]):
        command = [sys.executable, "-B", TOOL, "assets", output, "--cache", "cache", "--soundfont", soundfont]
        return subprocess.Popen(command, cwd=self.root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def write(self, recipe):
        (self.root / "assets" / "game" / "fx.sounds").write_text(BEEP + recipe)

    def build(self, recipe, status=0, **options):
        self.write(recipe)
        tool = self.start(**options)
        report = tool.communicate()[0]
        self.assertEqual(tool.returncode, status, report)
        return report

    def samples(self, name):
        command = ["sox", self.root / "out" / "game" / "fx" / f"{name}.ogg", "-t", "f32", "-c", "1", "-"]
        return array("f", subprocess.run(command, check=True, capture_output=True).stdout)

    def test_lists_its_files_and_renders_only_what_changed(self):
        self.assertIn("2 of 2", self.build("effect A: beep 200\neffect B: beep 300"))
        self.assertEqual("", self.build("# A comment\neffect A: beep 200\neffect B: beep 300"))
        self.assertIn("1 of 2", self.build("effect A: beep 200 seconds=0.5\neffect C: beep 300"))

        library = ElementTree.parse(self.root / "out" / "game" / "fx.clips").getroot()
        self.assertEqual(
            [sound.attrib for sound in library],
            [{"name": "A", "file": "game/fx/A.ogg"}, {"name": "C", "file": "game/fx/C.ogg"}],
        )
        self.assertEqual(sorted(file.name for file in (self.root / "out").rglob("*.ogg")), ["A.ogg", "C.ogg"])
        self.assertAlmostEqual(len(self.samples("A")) / RATE, 0.5, delta=0.03)

    def test_builds_that_share_a_cache_render_a_sound_once(self):
        self.write("music A: tune 0 CDEF")
        reports = [tool.communicate()[0] for tool in [self.start(f"out{number}") for number in range(3)]]
        self.assertEqual(sorted(reports), ["", "", "Rendered 1 of 1 sounds\n"])
        self.assertEqual(len(list(self.root.glob("out*/game/fx/A.ogg"))), 3)

    def test_layers_take_their_offset_and_gain_and_music_sits_under_effects(self):
        self.build("effect A\n  beep 400\n  @0.5 -6dB beep 400 -> gain -20\nmusic B: beep 400")
        mix = self.samples("A")
        first, gap, second = (rms(mix[int(start * RATE) :][: RATE // 10]) for start in (0.05, 0.3, 0.55))
        self.assertAlmostEqual(second / first, 0.5, delta=0.03)
        self.assertLess(gap, first / 100)
        self.assertLess(rms(self.samples("B")[RATE // 20 :][: RATE // 10]), first * 0.6)

    def test_a_loop_has_its_exact_length_and_no_seam(self):
        self.build(
            "music TUNE loop tempo=240 bars=2 chords=C,F+G\n  tune 11 c2e2 g4|\n  comp 0 fcfc\n  drums 0 CFDF CFDF|\n"
            "bed HUM loop=1: synth 1.25 sine 100 0 25 -> fade t 0.25 0 0.25"
        )
        self.assertEqual(len(self.samples("TUNE")), 2 * RATE)
        hum = self.samples("HUM")
        self.assertAlmostEqual(rms(hum[: RATE // 10]) / rms(hum), 1, delta=0.05)
        self.assertAlmostEqual(hum[0], hum[-1], delta=max(hum) / 10)

    def test_a_fault_fails_the_build_and_names_the_sound(self):
        faults = {
            "effect BAD: tune 0 C ? D": "abc2midi",
            "music BAD: tune 0 C8|C7|C8|": "abc2midi",
            "music BAD loop bars=4: tune 0 C8|D8|E8|": "do not fill",
            "effect BAD: beep 200 -> vol 0": "silent",
            "effect BAD: beep 200 -> gain 30": "clipped",
            "effect BAD: beep 200 -> lowpass nonsense": "sox",
            "music BAD loop=1: beep 200 seconds=0.9": r"falls silent for 1\d\d ms where the loop starts again",
            "effect BAD: beep 200 -> pad 0.05": r"starts 5\d ms late",
            "effect BAD: boop 200": "cannot play",
            "effect BAD: beep": r"expected \(pitch\)",
            "effect BAD: beep high": "cannot work out",
            "define echo: echo\neffect BAD: echo": "calls itself",
            "define BAD from: beep {from}": "cannot be called from",
            "effect BAD: beep 200\neffect BAD: beep 300": "same name",
            "effect GOOD: beep 200\neffect BAD: beep 200": "identical to GOOD",
        }
        for recipe, message in faults.items():
            with self.subTest(recipe):
                report = self.build(recipe, status=1)
                self.assertRegex(report, r"fx\.sounds:\d+: BAD: ")
                self.assertRegex(report, message)

    def test_a_missing_or_broken_soundfont_fails_the_build(self):
        (self.root / "broken.sf2").write_text("not a soundfont")
        for soundfont in ("missing.sf2", "broken.sf2"):
            with self.subTest(soundfont):
                self.assertIn(": BAD: ", self.build("music BAD: tune 0 CDEF", status=1, soundfont=soundfont))


if __name__ == "__main__":
    unittest.main()
