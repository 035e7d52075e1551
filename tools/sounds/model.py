"""What a recipe comes down to once its macros and settings are resolved. Equal values render to equal files."""

from __future__ import annotations

from dataclasses import dataclass, field

# The loudest moment of each class of sound, in dB of full scale.
LOUDNESS = {"effect": -15, "voice": -16, "cue": -16, "soft": -20, "music": -21, "bed": -26}
# The classes that answer the player, and so must start at once.
PROMPT = {"effect", "soft"}


class SoundError(Exception):
    """A fault that fails the build; its text says where."""


@dataclass(frozen=True)
class Tune:
    abc: str


@dataclass(frozen=True)
class Synth:
    arguments: tuple[str, ...]


@dataclass(frozen=True)
class Mix:
    layers: tuple[Layer, ...]


@dataclass(frozen=True)
class Layer:
    source: Tune | Synth | Mix
    effects: tuple[str, ...] = ()
    offsets: tuple[float, ...] = (0,)
    gain: float = 0


@dataclass(frozen=True)
class Sound:
    # Left out of the text that keys the cache: moving or renaming a sound renders nothing.
    name: str = field(repr=False)
    place: str = field(repr=False)
    loudness: float
    content: Layer
    loop: float | None = None
    length: float | None = None
    prompt: bool = False

    def error(self, message: object) -> SoundError:
        return SoundError(f"{self.place}: {self.name}: {message}")
