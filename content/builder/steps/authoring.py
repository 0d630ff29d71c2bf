"""content/authoring/ and the item icons become the samples with which a new authoring server starts."""

from ..sources import ROOT, files_under, read_json
from ..svg import Drawing

FOLDER = ROOT / "authoring"


def build(content):
    for path in files_under(FOLDER):
        if path.suffix == ".json":
            read_json(path)
        content.put(f"server/authoring/{path.relative_to(FOLDER).as_posix()}", path)
    for path in files_under(ROOT / "pictures" / "bundles", "item_*.svg"):
        content.put(f"server/authoring/images/{path.stem.removesuffix('@2x')}.png", Drawing.load(path).png(256))
