"""What the steps fill: every asset of the game under its destination."""

import posixpath

from .errors import ContentError
from .recipe import as_recipe
from .sources import LANGUAGES

AREAS = ("resources", "bundles", "atlas", "streaming", "downloads", "server")


def asset_name(path):
    """The name by which the game asks for a file: "cg/title@2x.png" is "title"."""
    return posixpath.splitext(posixpath.basename(path))[0].removesuffix("@2x")


class Content:
    """A destination is one of:

    resources/PATH            a built-in resource
    bundles/BUNDLE/FILE       an asset of a bundle; bundles.py tells what a bundle's name means
    atlas/interface/FILE      a sprite of the interface atlas
    atlas/initial/FILE        a sprite of the atlas that the first screens use
    streaming/FILE            a loose file that ships with the application
    downloads/FILE            a loose file that the asset download fetches
    server/catalogue/FILE     a file of the local server's catalogue
    server/authoring/PATH     a sample with which a new authoring server starts
    """

    def __init__(self):
        self._assets = {}

    def put(self, destination, value, language=None):
        """Adds an asset: a recipe, bytes, a text, a Path to copy, or a list or dict to write as JSON.

        With a language it goes to that language's bundle or atlas; a loose file's name takes the suffix.
        """
        if language:
            destination = _in_language(destination, language)
        if destination.split("/")[0] not in AREAS:
            raise ContentError(f"{destination} is in none of {', '.join(AREAS)}")
        if destination in self._assets:
            raise ContentError(f"{destination} is made twice")
        self._assets[destination] = as_recipe(value)

    def under(self, folder):
        """The assets below a destination folder, as a sorted dict of the rest of the path to the recipe."""
        prefix = folder + "/"
        return {path[len(prefix):]: recipe for path, recipe in sorted(self._assets.items()) if path.startswith(prefix)}

    def names(self, *prefixes):
        """The names of the assets whose destination begins with a prefix: names("bundles/cg", "resources/cg/")."""
        return {asset_name(path) for path in self._assets if path.startswith(prefixes)}


def language_of(name):
    """The language that a name such as "banner01_de" or "sign_de.png" is for, or None."""
    stem = asset_name(name)
    return next((language for language in LANGUAGES if stem.endswith(f"_{language}")), None)


def _in_language(destination, language):
    folder, file = posixpath.split(destination)
    if destination.startswith(("bundles/", "atlas/")):
        return f"{folder}_{language}/{file}"
    name = asset_name(file)
    return f"{folder}/{name}_{language}{file[len(name):]}"
