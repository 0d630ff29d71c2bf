"""Bundles: what their names mean, and their bytes.

A bundle's name is its category, two digits and perhaps a language: bg01, banner02_de. Number 00 ships with the
application; the others are downloaded.
"""

import io
import re
import zipfile
from dataclasses import dataclass

from .errors import ContentError
from .recipe import derived

CATEGORIES = ("bg", "cg", "banner", "ui", "bgm", "se", "sysse", "voice")
DOWNLOAD_ONLY = ("se", "sysse", "voice")
PLATFORM_SUFFIX = "_android"
ALREADY_COMPRESSED = (".png", ".jpg", ".ogg", ".mp4")


@dataclass
class Bundle:
    name: str
    category: str
    ships: bool
    assets: dict

    @property
    def file_name(self):
        return self.name if self.category == "ui" else self.name + PLATFORM_SUFFIX


def collect(content):
    bundles = {}
    for path, recipe in content.under("bundles").items():
        name, _, file = path.partition("/")
        if name not in bundles:
            bundles[name] = _empty_bundle(name)
        bundles[name].assets[file] = recipe
    return list(bundles.values())


def archive(assets):
    """The recipe for a ZIP file of a dict of name to recipe. A name ending in "/" is an empty folder."""
    return derived(_zip, dict(sorted(assets.items())))


def _empty_bundle(name):
    match = re.fullmatch(r"([a-z]+)(\d\d)(_[a-z]{2})?", name)
    if not match or match[1] not in CATEGORIES:
        raise ContentError(f"the bundle {name} is not named as one of {', '.join(CATEGORIES)} and two digits")
    ships = match[2] == "00"
    if ships and match[1] in DOWNLOAD_ONLY:
        raise ContentError(f"the game never opens a shipped {name}; make its sounds built-in resources")
    return Bundle(name, match[1], ships, {})


def _zip(assets):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as file:
        for name, data in assets.items():
            method = zipfile.ZIP_STORED if name.endswith(ALREADY_COMPRESSED) else zipfile.ZIP_DEFLATED
            file.writestr(zipfile.ZipInfo(name), data, method)  # A bare ZipInfo has a fixed date.
    return buffer.getvalue()
