"""content/resources/ becomes built-in resources as it stands."""

from ..sources import ROOT, files_under, read_json

FOLDER = ROOT / "resources"
JSON_TYPES = (".json", ".mixer", ".object")


def build(content):
    for path in files_under(FOLDER):
        if path.suffix in JSON_TYPES:
            read_json(path)
        content.put(f"resources/{path.relative_to(FOLDER).as_posix()}", path)
