"""Checks the game's own sounds. MIRTEL_GENERATED_DIR is where the build rendered them, with MIRTEL_SOUNDFONT."""

import math
import operator
import os
import re
import statistics
import subprocess
import sys
import tempfile
import unittest
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
KIT = ASSETS / "sound" / "kit"
GENERATED = Path(os.environ["MIRTEL_GENERATED_DIR"])
COMMON = GENERATED / "sound"
RATE = 44100

# The names that the game plays from the shared libraries, by what they are.
ORGANS = [
    "ESTOMAC",
    "HYPOPHYSE",
    "REINS",
    "INTESTIN",
    "INTESTIN_LOVE",
    "POUMONS",
    "CERVEAU",
    "THYMUS",
    "OVAIRES_PROSTATE",
]
DANCES = [f"{organ}_DANSE" for organ in ORGANS]
# The brain alone has no lament: its last word is all it says.
LAMENTS = [f"{organ}_TRISTE" for organ in ORGANS if organ != "CERVEAU"]
MUSIC = [
    "MIRTEL_GLIMBA_MUSIQUE_MENU",
    "MENU_AGENDA",
    "MUSIQUE_boucle_TROPHEE",
    "Discotel",
    "TABLEAU_SCORE_GAME_OVER",
    *DANCES,
    *LAMENTS,
]
# Endless, under a screen, but not tunes.
LOOPS = [
    "EQUILIBROMETRE_BOUCLE_SAUF_MISSION",
    "TABLEAU_ECHEC_Boucle_FUMEE",
    "CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere_BOUCLE_rayon_de_lumiere",
]
BUTTONS = [
    "BUTTON_PRESS",
    "BOUTONS_DEFAULT_1",
    "BOUTONS_DEFAULT_2",
    "BOUTON_MENU_PAUSE_CONTINUE",
    "BOUTON_PAUSE",
    "BOUTON_MENU_PAUSE_QUITTER",
    "BOUTON_AGENDA_Retour",
]
# What answers the player or follows a moving thing on screen, so starts with it.
ANSWERS = [
    "POPUP_OPEN",
    "POPUP_CLOSE",
    "PANNEAU_FACEBOOK_OPEN",
    "PANNEAU_FACEBOOK_CLOSE",
    "MENU_TROPHEE_LOCKED",
    "MENU_TROPHEE_UNLOCKED_1",
    "MENU_TROPHEE_UNLOCKED_2",
    "START_PANEL_Jeux_Entree",
    "START_PANEL_Jeux_Sortie",
    "BULLE_PHYSIC",
    "BULLE_MENTAL",
    "BULLE_SOCIAL",
    "PERFECT",
    "apparition_chiffre_sur_balance",
    "Symboles_sur_les_balances_sagrandissent",
    "BALANCE_descend_seq01",
    "BALANCE_descend_seq02",
    "BALANCE_descend_seq03",
    "CHIFFRE_BLEU_grossi_puis_brille",
    "Apparition_BOUTON_fleche",
    "Equilibribrometre_TREMBLE",
    "NUMERO_brillant_sort_de_lequilibrometre",
    "CHIFFRE_BLEU_Calcul_tout_seul_apres_les_balances",
    "TABLEAU_ECHEC_balance_remonte_seq01",
    "TABLEAU_ECHEC_symbole_sur_balance_degonfle03",
    "TABLEAU_ECHEC_equilibribrometre_grimpe",
    "TABLEAU_ECHEC_equilibrometre_se_leve_puis_retombe_a_plat",
    "TABLEAU_ECHEC_score_bleu_degringole_a_zero",
    "MONTEE_SCORE_1",
    "MONTEE_SCORE_2",
    "SCORE_BIG_STAR",
]
CUES = [
    "CINE_INTRO_DU_JEU",
    "CINE_jour_nuit",
    "CINE_jour_nuit_RESTART",
    "SON_ONE_SHOT_AGENDA",
    "Trophee_SON",
    "JACKpot",
    "CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere",
    "DAY_WIN",
    "DAY_LOSE",
    "DAY_LOSE_HYPO",
    "TABLEAU_BIEN_JOUE_HIGHSCORE",
    *[f"JINGLE_DEF_0{number}" for number in range(1, 8)],
    *[f"{organ}_TRISTE_ONE_SHOT" for organ in ["POUMONS", "CERVEAU", "THYMUS", "OVAIRES_PROSTATE"]],
]
LIBRARIES = ["sound_common", "sound_day1", "sound_day2", "sound_day3"]

# A button's sound is over before the next tap, any other answer before the screen has moved on, and music is
# this far under the softest button.
LONGEST_EFFECT = 0.6
LONGEST_ANSWER = 1.7
MUSIC_UNDER_EFFECTS_DB = 4
# Silence, for the seam: this far under the peak, in dB.
QUIET_DB = -50
LONGEST_HOLE = 0.015

# Every sound against every other. Two renders are one sound when, at the gain that matches them best, what is left
# of one is more than 7 dB under it: the other is then a copy, at most with a faint layer of its own. They are compared
# on a mono 8 kHz take, above the lowest notes, over the length of the shorter: a copy cut short is still a copy, but
# a cinematic that opens on a game's own short effect is not one.
SAME_AUDIO = 0.9
SHORTEST_COPY = 0.5
COMPARE_RATE = 8000
COMPARE_FRAME = 200
# Within one class of sound (the recipes' own grouping by use: effect, voice, cue, soft, music, bed) every sound lies
# this close to the class's median. The renderer aims each class at one level, and the game's own volumes then differ
# by 1 to 3 dB between sounds of a use; an outlier past this band would undo them and stand out of its screen.
LOUDNESS_BAND_DB = 2.5
CLASSES = ("effect", "voice", "cue", "soft", "music", "bed")
WORKERS = 4


def decode(path: Path) -> tuple[array, array]:
    """The left and right samples."""
    command = ["sox", path, "-t", "f32", "-r", str(RATE), "-"]
    raw = array("f", subprocess.run(command, capture_output=True, check=True).stdout)
    return raw[0::2], raw[1::2]


def loudness(path: Path) -> float:
    """The level of the loudest tenth of a second, deaf to the lowest notes as the ear is, in dB of full scale."""
    # The padding lets the windows see a sound shorter than a few of them.
    command = ["sox", path, "-n", "highpass", "120", "pad", "0.5", "0.2", "stats", "-w", "0.1"]
    report = subprocess.run(command, capture_output=True, text=True).stderr
    return float(re.search(r"^RMS Pk dB\s+(\S+)", report, re.MULTILINE)[1])


def starts_at_once_and_stays_clean(test: unittest.TestCase, path: Path, longest: float) -> None:
    left, right = decode(path)
    peak = max(map(abs, left + right))
    start = next(index for index, sample in enumerate(left) if abs(sample) > peak / 100)
    test.assertLess(start / RATE, 0.005)
    test.assertLess(len(left) / RATE, longest)
    test.assertLess(peak, 10 ** (-1 / 20))


def compare_take(path: Path) -> array:
    command = ["sox", path, "-t", "f32", "-r", str(COMPARE_RATE), "-c", "1", "-", "highpass", "120"]
    return array("f", subprocess.run(command, capture_output=True, check=True).stdout)


def frame_energies(samples: array) -> list[float]:
    return [
        math.fsum(map(operator.mul, frame, frame))
        for start in range(0, len(samples), COMPARE_FRAME)
        for frame in [samples[start : start + COMPARE_FRAME]]
    ]


def likeness(first: array, second: array, energies: tuple[list[float], list[float]]) -> float:
    """The correlation of the two takes over the shorter's length: 1 for one sound at two gains."""
    length = min(len(first), len(second))
    if length < SHORTEST_COPY * max(len(first), len(second)):
        return 0
    frames = -(-length // COMPARE_FRAME)
    one, other = (energy[:frames] for energy in energies)
    total = math.sqrt(sum(one) * sum(other))
    if total == 0:
        return 0
    # No correlation beats its frames' energies (Cauchy-Schwarz), and that bound costs a frame's work per frame.
    if math.fsum(map(math.sqrt, map(operator.mul, one, other))) / total < SAME_AUDIO:
        return 0
    first, second = first[:length], second[:length]
    together = math.fsum(map(operator.mul, first, second))
    apart = math.fsum(map(operator.mul, first, first)) * math.fsum(map(operator.mul, second, second))
    return together / math.sqrt(apart)


def recipe_classes() -> dict[str, str]:
    """Each sound's class, by name, from every recipe."""
    pattern = rf"^({'|'.join(CLASSES)}) (\w+)"
    return {
        name: kind
        for path in ASSETS.rglob("*.sounds")
        for kind, name in re.findall(pattern, path.read_text(), re.MULTILINE)
    }


def rendered_sounds() -> dict[str, Path]:
    """Every sound that every library lists, by name."""
    sounds = {}
    for library in GENERATED.rglob("*.clips"):
        for sound in ElementTree.parse(library).getroot().iter("sound"):
            sounds[sound.get("name")] = GENERATED / sound.get("file")
    return sounds


class LikenessTest(unittest.TestCase):
    def test_tells_a_copy_from_another_sound(self):
        def ringing(pitch):
            return array("f", (math.sin(index * pitch) * math.exp(-index / 3000) for index in range(8000)))

        tone = ringing(0.3)
        noise = array("f", (math.sin(index * index * 0.001) * 0.5 for index in range(8000)))
        cases = [
            ("another gain, cut short", array("f", (sample * 0.2 for sample in tone[:6000])), True),
            ("a faint layer added", array("f", (a + 0.15 * b for a, b in zip(tone, noise))), True),
            ("an even layer added", array("f", (a + 0.6 * b for a, b in zip(tone, noise))), False),
            ("another pitch", ringing(0.34), False),
            ("silence", array("f", bytes(4 * 8000)), False),
            ("its own opening, far longer", array("f", [*tone, *noise, *noise]), False),
        ]
        for label, other, same in cases:
            with self.subTest(label):
                energies = (frame_energies(tone), frame_energies(other))
                self.assertEqual(likeness(tone, other, energies) >= SAME_AUDIO, same)


class EverySoundTest(unittest.TestCase):
    """Every library's sounds, shared and each mini-game's, against each other."""

    @classmethod
    def setUpClass(cls):
        cls.files = rendered_sounds()
        cls.classes = recipe_classes()
        with ThreadPoolExecutor(WORKERS) as pool:
            cls.takes = dict(zip(cls.files, pool.map(compare_take, cls.files.values())))
            cls.levels = dict(zip(cls.files, pool.map(loudness, cls.files.values())))

    def test_every_sound_is_its_own(self):
        self.assertGreater(len(self.files), len(MUSIC + LOOPS + BUTTONS + ANSWERS + CUES))
        energies = {name: frame_energies(take) for name, take in self.takes.items()}
        names = sorted(self.takes)
        twins = []
        for index, first in enumerate(names):
            for second in names[index + 1 :]:
                pair = (energies[first], energies[second])
                if (score := likeness(self.takes[first], self.takes[second], pair)) >= SAME_AUDIO:
                    twins.append(f"{first} = {second} ({score:.3f})")
        self.assertEqual(twins, [])

    def test_every_class_is_evenly_loud_and_music_sits_under_the_effects(self):
        self.assertLessEqual(set(self.files), set(self.classes))
        medians = {}
        for kind in CLASSES:
            levels = {name: level for name, level in self.levels.items() if self.classes[name] == kind}
            medians[kind] = statistics.median(levels.values())
            outliers = [
                f"{name} {level:.1f} dB"
                for name, level in sorted(levels.items())
                if abs(level - medians[kind]) > LOUDNESS_BAND_DB
            ]
            with self.subTest(kind, median=round(medians[kind], 1)):
                self.assertEqual(outliers, [])
        loud_music = [
            f"{name} {level:.1f} dB"
            for name, level in sorted(self.levels.items())
            if self.classes[name] == "music" and level > medians["effect"] - MUSIC_UNDER_EFFECTS_DB
        ]
        self.assertEqual(loud_music, [])


class SharedLibrariesTest(unittest.TestCase):
    def file(self, name: str) -> Path:
        found = [path for library in LIBRARIES if (path := COMMON / library / f"{name}.ogg").is_file()]
        self.assertEqual(len(found), 1, name)
        return found[0]

    def test_lists_every_name_that_the_game_plays(self):
        listed = set()
        for library in LIBRARIES:
            clips = ElementTree.parse(COMMON / f"{library}.clips").getroot()
            names = {sound.get("name") for sound in clips.iter("sound")}
            for name in names:
                self.assertTrue((COMMON / library / f"{name}.ogg").is_file(), name)
            listed |= names
        self.assertLessEqual({*MUSIC, *LOOPS, *BUTTONS, *ANSWERS, *CUES}, listed)

    def test_buttons_answer_at_once_and_briefly_and_music_sits_under_them(self):
        softest = 0.0
        for name in BUTTONS:
            with self.subTest(name):
                starts_at_once_and_stays_clean(self, self.file(name), LONGEST_EFFECT)
                softest = min(softest, loudness(self.file(name)))
        for name in MUSIC:
            with self.subTest(name):
                self.assertLess(loudness(self.file(name)), softest - MUSIC_UNDER_EFFECTS_DB)

    def test_other_answers_start_with_what_they_follow(self):
        for name in ANSWERS:
            with self.subTest(name):
                starts_at_once_and_stays_clean(self, self.file(name), LONGEST_ANSWER)

    def test_what_plays_endlessly_loops_with_neither_a_hole_nor_a_click(self):
        for name in MUSIC + LOOPS:
            with self.subTest(name):
                for side in decode(self.file(name)):
                    # Two passes back to back, as the player hears them.
                    joined = side[-RATE // 2 :] + side[: RATE // 2]
                    quiet = max(map(abs, side)) * 10 ** (QUIET_DB / 20)
                    sound = "".join("0" if abs(sample) < quiet else "1" for sample in joined)
                    hole = max(len(run) for run in re.split("1+", sound))
                    self.assertLess(hole / RATE, LONGEST_HOLE)
                    steps = sorted(abs(side[index + 1] - side[index]) for index in range(len(side) - 1))
                    self.assertLessEqual(abs(side[0] - side[-1]), steps[len(steps) * 99 // 100])
                    if name in MUSIC:
                        self.assertGreater(len(side) / RATE, 15)


class KitTest(unittest.TestCase):
    def test_every_organ_instrument_gesture_and_groove_plays(self):
        organs = re.findall(r"^define (\w+) notes: tune (\d+)", (KIT / "organs.kit").read_text(), re.MULTILINE)
        programs = [program for _, program in organs]
        self.assertEqual(len(set(programs)), len(programs), "two organs share an instrument")

        gestures = re.findall(r"^define (\w+) organ", (KIT / "voices.kit").read_text(), re.MULTILINE)
        instruments = re.findall(r"^define (\w+) notes:", (KIT / "instruments.kit").read_text(), re.MULTILINE)
        accompaniments = re.findall(r"^define (\w+) pattern:", (KIT / "instruments.kit").read_text(), re.MULTILINE)
        grooves = re.findall(r"^define (\w+):", (KIT / "drums.kit").read_text(), re.MULTILINE)
        self.assertGreaterEqual(len(organs), len(gestures))
        lines = ["include sound/kit/all.kit"]
        # The gestures go round the organs, so that every organ and every gesture plays once at least.
        for index, (organ, _) in enumerate(organs):
            lines.append(f"voice V_{organ}: {gestures[index % len(gestures)]} {organ}")
        lines += [f"voice I_{name}: {name} c2e2g4 |" for name in instruments]
        lines += [f"music A_{name} chords=C+G: {name} ghic" for name in accompaniments]
        lines += [f"music G_{name} bars=2: {name}" for name in grooves]

        with tempfile.TemporaryDirectory() as folder:
            assets = Path(folder) / "assets"
            (assets / "sound").mkdir(parents=True)
            (assets / "sound" / "kit").symlink_to(KIT)
            (assets / "kit_test.sounds").write_text("\n".join(lines) + "\n")
            # Renders into the build's own cache, so that a second run costs nothing.
            command = [sys.executable, "-B", ROOT / "tools" / "sounds", assets, Path(folder) / "out"]
            command += ["--soundfont", os.environ["MIRTEL_SOUNDFONT"]]
            result = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
