"""Finding and reading the source files."""

import hashlib
import json
import os
from pathlib import Path

from .errors import ContentError

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ("ja", "en", "de", "fr")


def files_under(folder, pattern="*"):
    """Every file below a folder, in an order that does not depend on the file system."""
    return sorted(path for path in Path(folder).rglob(pattern) if path.is_file() and not path.name.startswith("."))


def read_text(path):
    try:
        return Path(path).read_text(encoding="utf-8")
    except (OSError, UnicodeError) as error:
        raise ContentError(f"cannot be read: {error}", path) from None


def read_json(path):
    try:
        return json.loads(read_text(path))
    except json.JSONDecodeError as error:
        raise ContentError(error.msg, path, error.lineno) from None


def fingerprint(folder):
    """Changes whenever a file below the folder is added, removed or touched."""
    digest = hashlib.sha256()
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if name != "__pycache__")
        for name in sorted(names):
            status = os.stat(os.path.join(parent, name))
            digest.update(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()
