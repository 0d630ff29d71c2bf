"""Each drawing in content/pictures/ becomes the picture whose destination is the drawing's own path.

NAME.svg gives a PNG and NAME.jpg.svg a JPEG; NAME@2x.svg is drawn at two pixels a unit. A drawing with translated
texts gives one picture for each language. Files in folders named "parts" are only there to be included.
"""

from ..figures.posing import with_people
from ..sources import LANGUAGES, ROOT, files_under
from ..svg import Drawing

FOLDER = ROOT / "pictures"


def build(content):
    for path in files_under(FOLDER, "*.svg"):
        relative = path.relative_to(FOLDER)
        if "parts" not in relative.parts:
            _put_picture(content, relative.with_suffix("").as_posix(), with_people(Drawing.load(path)))


def _put_picture(content, name, drawing):
    opaque = name.endswith(".jpg")
    width = drawing.size[0] * (2 if "@2x" in name else 1)
    for language in LANGUAGES if drawing.has_translations else [None]:
        variant = drawing.in_language(language) if language else drawing
        if opaque:
            content.put(name, variant.jpeg(width), language)
        else:
            content.put(f"{name}.png", variant.png(width), language)
