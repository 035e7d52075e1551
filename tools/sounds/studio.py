"""Renders one sound with abc2midi, FluidSynth and SoX."""

import itertools
import re
import subprocess
from array import array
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

# A rough model of the ear: deaf to the lowest notes, keen on high ones. The padding lets `stats` see a short sound.
EAR = ("highpass", "-1", 120, "treble", 3, "pad", 0.5, 0.2, "stats", "-w", 0.1)


class Studio:
    def __init__(self, soundfont: Path, scratch: Path):
        self._soundfont = soundfont
        self._names = (scratch / str(number) for number in itertools.count())

    def render(self, sound: Sound) -> bytes:
        """The sound as an Ogg Vorbis file."""
        take = self._layer(sound.content)
        if sound.loop:
            _fold(take, sound.loop)
        peak, loudness = _measure(take)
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
        return next(self._names).with_suffix(suffix)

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
        inputs, delays, volumes = [], [], []
        for layer in layers:
            take = self._layer(layer)
            volume = 10 ** ((LAYER_LOUDNESS - _measure(take)[1] + layer.gain) / 20)
            for offset in layer.offsets:
                inputs += [*RAW, take]
                delays += [offset] * CHANNELS
                volumes.append(volume)
        sums = [
            ",".join(f"{index * CHANNELS + side + 1}v{volume:.6f}" for index, volume in enumerate(volumes))
            for side in range(CHANNELS)
        ]
        return ["-M"] * (len(volumes) > 1) + inputs, ["delay", *delays, "remix", "-m", *sums]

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
        result = subprocess.run([str(word) for word in command], capture_output=True, text=True, errors="replace")
    except OSError as error:
        raise SoundError(f"cannot run {command[0]}: {error.strerror}") from None
    report = result.stdout + result.stderr
    complaints = [line for line in report.splitlines() if re.search(faults, line)]
    if result.returncode or complaints:
        raise SoundError(f"{command[0]}: " + " / ".join(complaints or report.splitlines()[:2]))
    return report
