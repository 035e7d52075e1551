"""Renders one sound with abc2midi, FluidSynth and SoX."""

import itertools
import os
import re
import subprocess
import threading
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from model import Layer, Mix, Sound, SoundError, Synth, Tune

PROGRAMS = ("abc2midi", "fluidsynth", "sox")
RATE = 44100
CHANNELS = 2
RAW = ("-t", "f32", "-r", RATE, "-c", CHANNELS)

# Levels, in dB of full scale. Layers are mixed far below it, so that sums and filters have room.
LAYER_LOUDNESS = -36
SYNTH_PEAK = -18
SILENCE = -70
PEAK_CEILING = -2
# How far below its loudness a sound counts as silent, for the two checks below.
QUIET = -50
# A loop may not fall silent this long where it starts again: the ear hears a hole.
SEAM_GAP = 0.015
# An effect answers a tap: its sound must start within this time.
ONSET = 0.01

# Layers render in parallel, and so do sounds: this keeps the programs running at once to the machine's cores.
_PROCESSES = threading.BoundedSemaphore(os.cpu_count() or 1)

# A rough model of the ear: deaf to the lowest notes, keen on high ones. The padding lets `stats` see a short sound.
EAR = ("highpass", "-1", 120, "treble", 3, "pad", 0.5, 0.2, "stats", "-w", 0.1)


class Studio:
    def __init__(self, soundfont: Path, scratch: Path):
        self._soundfont = soundfont
        self._scratch = scratch
        self._numbers = itertools.count()

    def render(self, sound: Sound) -> bytes:
        """The sound as an Ogg Vorbis file."""
        take = self._layer(sound.content)
        if sound.loop:
            _fold(take, sound.loop)
        peak, loudness = _measure(take)
        quiet = 10 ** ((loudness + QUIET) / 20)
        if sound.loop and (gap := _seam_gap(take, quiet)) >= SEAM_GAP:
            raise SoundError(f"falls silent for {gap * 1000:.0f} ms where the loop starts again")
        if sound.prompt and (onset := _onset(take, quiet)) > ONSET:
            raise SoundError(f"starts {onset * 1000:.0f} ms late")
        effects = ["gain", min(sound.loudness - loudness, PEAK_CEILING - peak)]
        if sound.length:
            effects += ["fade", "h", 0, sound.length, sound.length / 5]
        if not sound.loop:
            effects += [*_trim_tail(-58), "reverse", "fade", 0.004, "reverse"]

        ogg = self._file(".ogg")
        _sox(*RAW, take, "-C", 4, "--comment", "", ogg, *effects)
        decoded_peak = _level(_sox(ogg, "-n", "stats"), "Pk lev dB")
        if decoded_peak > -0.1:
            raise SoundError("clips once encoded")
        return ogg.read_bytes()

    def _file(self, suffix: str) -> Path:
        # A count's next() is atomic, so layers rendering at once never share a name.
        return self._scratch / f"{next(self._numbers)}{suffix}"

    def _layer(self, layer: Layer) -> Path:
        match layer.source:
            case Synth(arguments):
                inputs = ["-r", RATE, "-c", 1, "-n"]
                effects = ["synth", *arguments, "gain", SYNTH_PEAK, "channels", CHANNELS]
            case Tune(abc):
                inputs, effects = [self._perform(abc)], _trim_tail(-85)
            case Mix(layers):
                inputs, effects = self._mix(layers)
        take = self._file(".f32")
        _sox(*inputs, *RAW, take, *effects, *layer.effects)
        return take

    def _mix(self, layers: tuple[Layer, ...]) -> tuple[list, list]:
        """SoX's inputs and effects that lay the layers side by side as channels, delay them and sum them."""
        with ThreadPoolExecutor(len(layers)) as pool:
            takes = list(pool.map(self._leveled, layers))
        inputs, delays, volumes = [], [], []
        for layer, (take, volume) in zip(layers, takes):
            for offset in layer.offsets:
                inputs += [*RAW, take]
                delays += [offset] * CHANNELS
                volumes.append(volume)
        sums = [
            ",".join(f"{index * CHANNELS + side + 1}v{volume:.6f}" for index, volume in enumerate(volumes))
            for side in range(CHANNELS)
        ]
        return ["-M"] * (len(volumes) > 1) + inputs, ["delay", *delays, "remix", "-m", *sums]

    def _leveled(self, layer: Layer) -> tuple[Path, float]:
        """The layer's take, and the volume that brings it to the loudness of the others, plus its gain."""
        take = self._layer(layer)
        return take, 10 ** ((LAYER_LOUDNESS - _measure(take)[1] + layer.gain) / 20)

    def _perform(self, abc: str) -> Path:
        if not self._soundfont.is_file():
            raise SoundError(f"the soundfont {self._soundfont} is missing")
        text, midi, wave = self._file(".abc"), self._file(".mid"), self._file(".wav")
        text.write_text(abc, encoding="utf-8")
        # Both programs report faults and still exit with 0.
        _run("abc2midi", text, "-o", midi, faults=r"Error|Warning|\*\*")
        options = ["-niq", "-r", RATE, "-g", 0.3, "-O", "float", "-T", "wav", "-o", "synth.dynamic-sample-loading=1"]
        options += ["-o", "synth.default-soundfont=", "-o", "synth.lock-memory=0"]
        _run("fluidsynth", *options, "-F", wave, self._soundfont, midi, faults="error|not a SoundFont|No preset")
        return wave


def _fold(take: Path, seconds: float) -> None:
    """Lays all that rings past the loop's end over its start, as the next pass would hear it."""
    samples = array("f", take.read_bytes())
    size = round(seconds * RATE) * CHANNELS
    samples.extend([0.0] * (size - len(samples)))
    for index in range(size, len(samples)):
        samples[index % size] += samples[index]
    take.write_bytes(samples[:size].tobytes())


def _frames_below(samples, quiet: float, order) -> int:
    """How many frames in this order of indices, from the first on, stay under the level."""
    for count, index in enumerate(order):
        if any(abs(samples[index * CHANNELS + side]) >= quiet for side in range(CHANNELS)):
            return count
    return len(order)


def _seam_gap(take: Path, quiet: float) -> float:
    """The seconds of silence that the end of one pass and the start of the next make together."""
    samples = array("f", take.read_bytes())
    frames = range(len(samples) // CHANNELS)
    return (_frames_below(samples, quiet, frames[::-1]) + _frames_below(samples, quiet, frames)) / RATE


def _onset(take: Path, quiet: float) -> float:
    samples = array("f", take.read_bytes())
    return _frames_below(samples, quiet, range(len(samples) // CHANNELS)) / RATE


def _trim_tail(threshold: int) -> list:
    return ["pad", 0, 0.05, "reverse", "silence", 1, "1s", f"{threshold}d", "reverse"]


def _measure(take: Path) -> tuple[float, float]:
    """The highest sample, and the loudness of the loudest tenth of a second."""
    report = _sox(*RAW, take, "-n", "stats", *EAR)
    peak = _level(report, "Pk lev dB")
    if peak < SILENCE:
        raise SoundError("silent")
    return peak, _level(report, "RMS Pk dB", last=True)


def _level(report: str, row: str, last: bool = False) -> float:
    values = re.findall(rf"^{row}\s+(\S+)", report, re.MULTILINE) or ["-inf"]
    return float(values[-1 if last else 0])


def _sox(*arguments) -> str:
    return _run("sox", "-R", "-D", *arguments, faults="clipped")


def _run(*command, faults: str) -> str:
    try:
        with _PROCESSES:
            result = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace")
    except OSError as error:
        raise SoundError(f"cannot run {command[0]}: {error.strerror}") from None
    report = result.stdout + result.stderr
    complaints = [line for line in report.splitlines() if re.search(faults, line)]
    if result.returncode or complaints:
        raise SoundError(f"{command[0]}: " + " / ".join(complaints or report.splitlines()[:2]))
    return report
