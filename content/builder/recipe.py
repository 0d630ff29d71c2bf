"""Recipes: bytes that are named by what they are made from, and made only when an output needs them."""

import ast
import functools
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
from importlib.util import resolve_name
from pathlib import Path

from .errors import ContentError


class Recipe:
    def __init__(self, key, make):
        self.key = key
        self._make = make
        self._lock = threading.Lock()
        self._data = None

    def bytes(self):
        with self._lock:
            if self._data is None:
                self._data = self._make()
            return self._data


def as_recipe(value):
    """Takes a recipe, bytes, a text, the path of a file to copy, or a list or dict to write as JSON."""
    if isinstance(value, Recipe):
        return value
    if isinstance(value, Path):
        value = value.read_bytes()
    if isinstance(value, (dict, list)):
        value = json.dumps(value, ensure_ascii=False, indent=1) + "\n"
    if isinstance(value, str):
        value = value.encode()
    return Recipe(hashlib.sha256(value).hexdigest(), lambda: value)


def derived(function, *arguments):
    """The recipe for function(*arguments), which gives bytes. Recipes among the arguments arrive as their bytes.

    The other arguments must have a repr that tells their whole value, and the function may read nothing else.
    """
    description = repr((_code_version(function.__module__), function.__name__, _replace(arguments, lambda r: r.key)))
    key = hashlib.sha256(description.encode()).hexdigest()
    return Recipe(key, lambda: function(*_replace(arguments, Recipe.bytes)))


def cached(function, *arguments):
    """As derived, for slow work: the result is kept in the user's cache, which all checkouts share."""
    recipe = derived(function, *arguments)

    def fetch():
        path = _cache_folder() / recipe.key[:2] / recipe.key
        if not path.exists():
            write_atomically(path, recipe.bytes())
        return path.read_bytes()

    return Recipe(recipe.key, fetch)


def run_tool(command, stdin=b""):
    """Runs a program and gives its standard output."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; see scripts/packages.txt") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def _cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orchard-letters-content"


def _replace(value, change):
    if isinstance(value, Recipe):
        return change(value)
    if type(value) in (list, tuple):
        return type(value)(_replace(item, change) for item in value)
    if isinstance(value, dict):
        return {key: _replace(item, change) for key, item in value.items()}
    return value


@functools.cache
def _code_version(module_name):
    """A digest of a module and of the builder's modules that it imports, so that editing them remakes their results."""
    code, waiting = {}, [module_name]
    while waiting:
        module = sys.modules.get(waiting.pop())
        if module and module.__name__ not in code:
            code[module.__name__] = Path(module.__file__).read_bytes()
            waiting += _relative_imports(code[module.__name__], module.__package__)
    return hashlib.sha256(b"".join(code[name] for name in sorted(code))).hexdigest()


def _relative_imports(code, package):
    """Every name that may be a module: "from .a import b" gives both a and a.b."""
    for node in ast.parse(code).body:
        if isinstance(node, ast.ImportFrom) and node.level:
            base = resolve_name("." * node.level + (node.module or ""), package)
            yield from [base] + [f"{base}.{alias.name}" for alias in node.names]
