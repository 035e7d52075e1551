"""Turns a .sounds file into sounds. The language is described in docs/sound.md."""

from __future__ import annotations

from keyword import iskeyword
import re
from dataclasses import dataclass, replace
from pathlib import Path

import score
from model import LOUDNESS, PROMPT, Layer, Mix, Sound, SoundError, Synth
from outline import Line, read_outline, substitute

SCORES = {"tune": score.tune, "drums": score.drums, "comp": score.comp}
MAX_DEPTH = 20

Values = dict[str, str]


@dataclass
class Macro:
    parameters: dict[str, str | None]
    body: list[Line]

    def bind(self, words: list[str]) -> Values:
        """Parameters with a default are passed by name; the last of the others takes every word left."""
        values = {name: default for name, default in self.parameters.items() if default is not None}
        named, words = _split_options(words, values)
        required = [name for name in self.parameters if name not in values]
        if len(words) < len(required) or (words and not required):
            raise SoundError(f"expected ({' '.join(required)}), got ({' '.join(words)})")
        for index, name in enumerate(required):
            values[name] = " ".join(words[index:]) if name == required[-1] else words[index]
        return values | named


class Recipe:
    def __init__(self, path: Path, assets: Path):
        self.sounds: list[Sound] = []
        self._assets = assets
        self._macros: dict[str, Macro] = {}
        self._files: set[Path] = set()
        self._read(path)

    def _read(self, path: Path) -> None:
        self._files.add(path)
        for line in read_outline(path):
            keyword, name, *words = line.text.split() + [""]
            if keyword == "include" and (self._assets / name).is_file():
                if self._assets / name not in self._files:
                    self._read(self._assets / name)
                continue
            try:
                self._declare(keyword, name, words[:-1], line)
            except (SoundError, ValueError, ZeroDivisionError) as error:
                raise SoundError(f"{line.place}: {name}: {error}") from None

    def _declare(self, keyword: str, name: str, words: list[str], line: Line) -> None:
        if keyword == "include":
            raise SoundError("no such file")
        if not re.fullmatch(r"\w+", name):
            raise SoundError("a name is made of letters, digits and _")
        if keyword in LOUDNESS:
            self.sounds.append(self._sound(keyword, name, words, line))
        elif keyword != "define":
            raise SoundError(f"unknown class {keyword}")
        elif name in self._macros:
            raise SoundError("defined twice")
        else:
            pairs = [word.partition("=") for word in words]
            # Arithmetic in braces is read as Python, where such a name cannot stand.
            if reserved := [key for key, _, _ in pairs if iskeyword(key)]:
                raise SoundError(f"a parameter cannot be called {reserved[0]}")
            self._macros[name] = Macro({key: value if sign else None for key, sign, value in pairs}, line.children)

    def _sound(self, kind: str, name: str, words: list[str], line: Line) -> Sound:
        settings, words = _inherit(words, score.SETTINGS)
        options, words = _split_options(words, ("loop", "length"))
        seconds = {key: float(value) for key, value in options.items()}
        if words == ["loop"]:
            seconds["loop"] = score.duration(settings)
        elif words:
            raise SoundError(f"unknown option {words[0]}")
        content = self._mix(line.children, {}, settings, 0)
        return Sound(name, line.place, LOUDNESS[kind], content, **seconds, prompt=kind in PROMPT)

    def _mix(self, lines: list[Line], values: Values, settings: Values, depth: int) -> Layer:
        if not lines:
            raise SoundError("nothing to play")
        if depth > MAX_DEPTH:
            raise SoundError("a macro calls itself")
        layers = tuple(self._layer(line, values, settings, depth + 1) for line in lines)
        if len(layers) == 1 and layers[0].offsets == (0,):
            return replace(layers[0], gain=0)
        return Layer(Mix(layers))

    def _layer(self, line: Line, values: Values, settings: Values, depth: int) -> Layer:
        head, _, effects = substitute(line.text, values).partition(" -> ")
        offsets, gain, kind, rest = re.fullmatch(r"(?:@(\S+)\s+)?(?:(\S+)dB\s+)?(\S*)(.*)", head).groups()
        words = rest.split()
        if kind != "mix":
            words += substitute(" ".join(child.text for child in line.children), values).split()
        settings, words = _inherit(words, settings)

        if kind == "mix" and not words:
            layer = self._mix(line.children, values, settings, depth)
        elif kind == "synth":
            layer = Layer(Synth(tuple(words)))
        elif kind in SCORES and len(words) > 1:
            layer = Layer(SCORES[kind](str(int(words[0])), " ".join(words[1:]), settings))
        elif kind in self._macros:
            macro = self._macros[kind]
            layer = self._mix(macro.body, macro.bind(words), settings, depth)
        else:
            raise SoundError(f"cannot play '{head}' ({line.place})")
        times = tuple(float(time) for time in (offsets or "0").split(","))
        return Layer(layer.source, layer.effects + tuple(effects.split()), times, float(gain or 0))


def _split_options(words: list[str], names) -> tuple[Values, list[str]]:
    """The `name=value` words with one of these names, and the other words."""
    options, others = {}, []
    for word in words:
        name, sign, value = word.partition("=")
        if sign and name in names:
            options[name] = value
        else:
            others.append(word)
    return options, others


def _inherit(words: list[str], settings: Values) -> tuple[Values, list[str]]:
    own, words = _split_options(words, settings)
    if "shift" in own:
        own["shift"] = str(int(own["shift"]) + int(settings["shift"]))
    return settings | own, words
