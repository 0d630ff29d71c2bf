"""Each drawing in content/pictures/ becomes the picture whose destination is the drawing's own path.

NAME.svg gives a PNG and NAME.jpg.svg a JPEG; NAME@2x.svg is drawn at two pixels a unit. A drawing with translated
texts gives one picture for each language. Files in folders named "parts" are only there to be included.
"""

from ..figures.posing import with_people
from ..sources import LANGUAGES, ROOT, files_under
from ..svg import Drawing

FOLDER = ROOT / "pictures"
# Event rewards take these icons from the banner bundles; presents and shops take them from the interface atlas.
ITEM_ICONS = ("item_*.svg", "story@2x.svg")


def build(content):
    for path in files_under(FOLDER, "*.svg"):
        relative = path.relative_to(FOLDER)
        if "parts" not in relative.parts:
            _put_picture(content, relative.with_suffix("").as_posix(), with_people(Drawing.load(path)))
    for pattern in ITEM_ICONS:
        for path in files_under(FOLDER / "bundles", pattern):
            _put_picture(content, f"atlas/interface/{path.stem}", Drawing.load(path))


def _put_picture(content, name, drawing):
    opaque = name.endswith(".jpg")
    width = drawing.size[0] * (2 if "@2x" in name else 1)
    for language in LANGUAGES if drawing.has_translations else [None]:
        variant = drawing.in_language(language) if language else drawing
        if opaque:
            content.put(name, variant.jpeg(width), language)
        else:
            content.put(f"{name}.png", variant.png(width), language)
