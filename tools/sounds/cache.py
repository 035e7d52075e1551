"""Rendered sounds by the hash of what they are made from. Any number of builds may share the folder at once."""

import fcntl
import hashlib
import os
import shutil
import tempfile
from pathlib import Path

import studio
from model import Sound, SoundError


def default_folder() -> Path:
    if chosen := os.environ.get("MIRTEL_SOUND_CACHE"):
        return Path(chosen)
    return Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "mirtel" / "sounds"


def is_writable(folder: Path) -> bool:
    try:
        folder.mkdir(parents=True, exist_ok=True)
    except OSError:
        return False
    return os.access(folder, os.W_OK)


def write_if_changed(path: Path, content: bytes) -> None:
    """A reader never sees half a file, and an unchanged file keeps its date."""
    if path.is_file() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    draft.write_bytes(content)
    draft.replace(path)


class Cache:
    def __init__(self, folder: Path, soundfont: Path):
        folder.mkdir(parents=True, exist_ok=True)
        self.rendered: list[str] = []
        self._folder = folder
        self._soundfont = soundfont
        # A file's size stands for its version: hashing the soundfont would cost more than a whole idle run.
        tools = [soundfont, *(Path(shutil.which(name) or name) for name in studio.PROGRAMS)]
        sizes = [tool.stat().st_size if tool.is_file() else None for tool in tools]
        self._salt = hashlib.sha256(Path(studio.__file__).read_bytes() + repr(sizes).encode()).digest()

    def get(self, sound: Sound) -> bytes:
        """The sound's Ogg file, rendered now unless some build has done it or is doing it."""
        path = self._folder / (hashlib.sha256(self._salt + repr(sound).encode()).hexdigest() + ".ogg")
        if not path.is_file():
            lock_path = path.with_suffix(".lock")
            with lock_path.open("w") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                if not path.is_file():
                    write_if_changed(path, self._render(sound))
                lock_path.unlink(missing_ok=True)
        return path.read_bytes()

    def _render(self, sound: Sound) -> bytes:
        self.rendered.append(sound.name)
        with tempfile.TemporaryDirectory(prefix="mirtel-sound-") as scratch:
            try:
                return studio.Studio(self._soundfont, Path(scratch)).render(sound)
            except SoundError as error:
                raise sound.error(error) from None
