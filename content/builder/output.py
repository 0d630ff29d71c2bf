"""The output folder: writes what changed, in parallel, and removes what is no longer built."""

import fcntl
import json
import os
from concurrent.futures import ThreadPoolExecutor

from .recipe import write_atomically
from .sources import files_under

RECORD = ".record.json"


class OutputFolder:
    """Use it in a with statement: a second builder waits there until the first has finished."""

    def __init__(self, folder):
        self._folder = folder

    def __enter__(self):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._lock = open(self._folder / ".lock", "w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._record = json.loads((self._folder / RECORD).read_text())
        except (OSError, ValueError):
            self._record = {"sources": None, "files": {}}
        return self

    def __exit__(self, *_):
        self._lock.close()

    def is_current(self, sources):
        return self._record["sources"] == sources and all(map(self._exists, self._record["files"]))

    def update(self, files, sources):
        """Makes the folder hold exactly the given files, a dict of path to recipe. Gives the number written."""
        kept = {name: key for name, key in self._record["files"].items()
                if name in files and files[name].key == key and self._exists(name)}
        self._save(None, kept)  # An interrupted build must not vouch for the files that it was replacing.
        self._remove_all_but(files)
        outdated = [name for name in files if name not in kept]
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(lambda name: write_atomically(self._folder / name, files[name].bytes()), outdated))
        self._save(sources, {name: recipe.key for name, recipe in files.items()})
        return len(outdated)

    def _exists(self, name):
        return os.path.exists(os.path.join(self._folder, name))

    def _save(self, sources, keys):
        self._record = {"sources": sources, "files": keys}
        write_atomically(self._folder / RECORD, json.dumps(self._record).encode())

    def _remove_all_but(self, files):
        for path in files_under(self._folder):
            if path.relative_to(self._folder).as_posix() not in files:
                path.unlink()
        for parent, _, _ in os.walk(self._folder, topdown=False):
            if not os.listdir(parent):
                os.rmdir(parent)
