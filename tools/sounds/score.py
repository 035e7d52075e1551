"""Writes the notes of one layer as a whole ABC tune."""

from fractions import Fraction

from model import SoundError, Tune

SETTINGS = {"tempo": "120", "meter": "4/4", "key": "C", "shift": "0", "bars": "", "chords": ""}

# The General MIDI drum that each note of a `drums` layer strikes; docs/sound.md names them.
DRUM_KEYS = {
    "C": 36, "D": 38, "E": 39, "F": 42, "G": 46, "A": 49, "B": 37,
    "c": 43, "d": 47, "e": 50, "f": 70, "g": 54, "a": 56, "b": 51,
    "c'": 76, "d'": 77, "e'": 63, "f'": 64, "g'": 81, "a'": 71, "b'": 58,
}  # fmt: skip


def tune(program: str, notes: str, settings: dict[str, str]) -> Tune:
    return _write([f"program {program}", f"transpose {settings['shift']}"], notes, settings)


def drums(kit: str, notes: str, settings: dict[str, str]) -> Tune:
    keys = [f"drummap {note} {key}" for note, key in DRUM_KEYS.items()]
    return _write(["channel 10", f"program 10 {kit}", *keys], notes, settings | {"key": "C"})


def comp(program: str, pattern: str, settings: dict[str, str]) -> Tune:
    """An accompaniment that follows the `chords` setting in the rhythm of an abc2midi gchord pattern."""
    if not settings["chords"]:
        raise SoundError("comp needs a chords setting")
    eighths = Fraction(settings["meter"]) * 8
    bars = [bar.split("+") for bar in settings["chords"].split(",")]
    notes = "".join("".join(f'"{chord}"z{eighths / len(bar)}' for chord in bar) + "|" for bar in bars)
    directives = [f"chordprog {program}", f"bassprog {program}", f"gchord {pattern}", f"transpose {settings['shift']}"]
    return _write(directives, notes, settings)


def duration(settings: dict[str, str]) -> float:
    """The seconds that the `bars` setting lasts."""
    if not settings["bars"]:
        raise SoundError("a loop needs its seconds or a bars setting")
    return float(int(settings["bars"]) * Fraction(settings["meter"]) * 4 * 60 / int(settings["tempo"]))


def _fill(notes: str, bars: int) -> str:
    written = notes.count("|")
    if not notes.endswith("|") or bars % written:
        raise SoundError(f"{written} closed bars do not fill {bars}: {notes[:40]}")
    return "\n".join([notes] * (bars // written))


def _write(directives: list[str], notes: str, settings: dict[str, str]) -> Tune:
    lines = ["X:1", f"M:{settings['meter']}", "L:1/8", f"Q:1/4={settings['tempo']}", "%%propagate-accidentals not"]
    lines.append(f"K:{settings['key']}")
    lines += [f"%%MIDI {directive}" for directive in directives]
    lines.append(_fill(notes, int(settings["bars"])) if settings["bars"] else notes)
    return Tune("\n".join(lines) + "\n")
