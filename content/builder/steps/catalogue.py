"""content/catalogue/ is what the local server offers besides the stories. docs/server.md gives the format."""

import json

from ..content import asset_name
from ..errors import ContentError
from ..sources import LANGUAGES, ROOT, files_under, read_json, read_text
from ..typesetting import typeset_all

FOLDER = ROOT / "catalogue"

# Where the screens look for the file that an entry of each list names.
BANNERS = ("picture", "bundles/banner")
LOOKUPS = {
    "banners": [BANNERS],
    "gachas": [BANNERS],
    "notices": [BANNERS],
    "shopItems": [BANNERS],
    "presents": [("picture", "atlas/")],
    "stills": [("picture", "bundles/cg", "resources/cg/")],
    "voices": [("picture", "bundles/ui"), ("file", "bundles/voice", "resources/voice/")],
}


def build(content):
    for path in files_under(FOLDER, "*.json"):
        lists = read_json(path)
        _check_translations(lists, path)
        content.put(f"server/catalogue/{path.relative_to(FOLDER)}", typeset_all(lists))


# The lists whose screens read "all" as every character; elsewhere it would match none.
EVERYONE = {"gachas", "shopItems"}


def check(content):
    files = {path: read_json(path) for path in files_under(FOLDER, "*.json")}
    cast = {entry["id"] for lists in files.values() for entry in lists.get("characters", [])}
    for path, lists in files.items():
        for name, entries in lists.items():
            for key, *folders in LOOKUPS.get(name, []):
                known = content.names(*folders)
                for file in (entry[key] for entry in entries if key in entry):
                    if asset_name(file) not in known:
                        raise _error(f"{file} is not in {' or '.join(folders)}", path, file)
            _check_characters(entries, cast | {"all"} if name in EVERYONE else cast, path)


def _check_characters(entries, cast, path):
    for entry in entries:
        if not isinstance(entry, dict):
            continue
        named = entry.get("characters", []) + ([entry["character"]] if "character" in entry else [])
        if unknown := [character for character in named if character not in cast]:
            raise _error(f"no character {unknown[0]}", path, unknown[0])


def _check_translations(value, path):
    if isinstance(value, dict) and value.keys() & set(LANGUAGES):
        if missing := [language for language in LANGUAGES if not value.get(language)]:
            raise _error(f"the text lacks {', '.join(missing)}", path, max(value.values(), key=len))
    elif isinstance(value, (dict, list)):
        for inner in value.values() if isinstance(value, dict) else value:
            _check_translations(inner, path)


def _error(message, path, quoted):
    """An error on the first line that holds a string."""
    before = read_text(path).partition(json.dumps(quoted, ensure_ascii=False))[0]
    return ContentError(message, path, before.count("\n") + 1)
