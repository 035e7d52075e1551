"""Renders every ASSETS/P.sounds to OUTPUT/P/NAME.ogg and lists the files in OUTPUT/P.clips."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from html import escape
from pathlib import Path

from cache import Cache, default_folder, is_writable, write_if_changed
from model import Sound, SoundError
from recipe import Recipe


def reject_twins(sounds: list[Sound], key, fault: str) -> None:
    seen = {}
    for sound in sounds:
        first = seen.setdefault(key(sound), sound)
        if first is not sound:
            raise sound.error(f"{fault} {first.name} at {first.place}")


def render(sounds: list[Sound], cache: Cache, jobs: int) -> dict[str, bytes]:
    """Each sound's file by name. Goes on past a fault, so that one run reports them all."""
    with ThreadPoolExecutor(jobs) as pool:
        results = {sound.name: pool.submit(cache.get, sound) for sound in sounds}
    faults = [str(result.exception()) for result in results.values() if result.exception()]
    if faults:
        raise SoundError("\n".join(faults))
    return {name: result.result() for name, result in results.items()}


def write_library(output: Path, library: Path, files: dict[str, bytes]) -> None:
    lines = ["<library>"]
    for name, content in files.items():
        file = library / f"{name}.ogg"
        write_if_changed(output / file, content)
        lines.append(f'  <sound name="{name}" file="{escape(file.as_posix())}"/>')
    write_if_changed(output / f"{library}.clips", "\n".join([*lines, "</library>\n"]).encode())
    for file in (output / library).glob("*.ogg"):
        if file.stem not in files:
            file.unlink(missing_ok=True)


def build(options: argparse.Namespace) -> None:
    libraries = {
        path.relative_to(options.assets).with_suffix(""): Recipe(path, options.assets).sounds
        for path in sorted(options.assets.rglob("*.sounds"))
    }
    # The game looks a name up in every loaded library, so it is unique among them all.
    sounds = [sound for members in libraries.values() for sound in members]
    reject_twins(sounds, lambda sound: sound.name, "has the same name as")

    cache = Cache(options.cache if is_writable(options.cache) else options.output / ".sound-cache", options.soundfont)
    files = render(sounds, cache, options.jobs)
    reject_twins(sounds, lambda sound: files[sound.name], "is identical to")

    for library, members in libraries.items():
        write_library(options.output, library, {sound.name: files[sound.name] for sound in members})
    if cache.rendered:
        print(f"Rendered {len(cache.rendered)} of {len(sounds)} sounds")


def main() -> int:
    parser = argparse.ArgumentParser(prog="sounds", description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--soundfont", type=Path, required=True, help="a General MIDI soundfont")
    parser.add_argument("--cache", type=Path, default=default_folder(), help="default: %(default)s")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="default: %(default)s")
    try:
        build(parser.parse_args())
    except (SoundError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
