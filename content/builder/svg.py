"""Drawings: SVG sources and their variants. Every operation gives a new drawing."""

import copy
import itertools
import os
import re
from pathlib import Path
from xml.etree.ElementTree import Element, tostring

from . import markup, raster, times
from .markup import error_at
from .recipe import cached
from .sources import LANGUAGES, ROOT, read_text

COLOUR = re.compile(r"#[0-9A-Fa-f]{6}\b")
PAINTS = ("fill", "stroke", "stop-color", "flood-color", "color", "style", "data-fills")
SOURCE_LANGUAGE = "en"
PLACEMENT = ("x", "y", "width", "height")


class Drawing:
    def __init__(self, root):
        self.root = root

    @staticmethod
    def load(path):
        return Drawing.parse(read_text(path), path)

    @staticmethod
    def parse(text, path):
        """Reads SVG text. The path is for error messages and for finding the drawings that the text includes."""
        root = markup.parse(text, path)
        if "viewBox" not in root.attrib:
            raise error_at(root, "the drawing has no viewBox")
        for defs in [defs for defs in root.iter("defs") if "data-import" in defs.attrib]:
            defs.extend(Drawing.load(_linked_path(defs, "data-import", Path(path).parent)).root)
        for number, image in enumerate(list(root.iter("image"))):
            if image.get("href", "").endswith(".svg"):
                markup.become(image, _included(image, Path(path).parent, f"i{number}-"))
        return Drawing(root)

    @staticmethod
    def compose(width, height, *layers):
        """Stacks layers, back to front. A layer is a drawing that fills the frame, or (drawing, x, y, width, height)."""
        root = Element("svg", viewBox=f"0 0 {width} {height}")
        for number, layer in enumerate(layers):
            drawing, *box = layer if isinstance(layer, tuple) else (layer, 0, 0, width, height)
            root.append(drawing._nested(dict(zip(PLACEMENT, map(str, box))), f"c{number}-"))
        return Drawing(root)

    @property
    def size(self):
        return tuple(markup.numbers(self.root.get("viewBox"))[2:])

    @property
    def has_translations(self):
        return any(map(_is_translated, self.root.iter()))

    def show(self, *ids):
        """Reveals layers that the source hides with display="none"."""
        result = self._copy()
        for element in result._find(ids):
            element.attrib.pop("display", None)
        return result

    def hide(self, *ids):
        result = self._copy()
        for element in result._find(ids):
            element.set("display", "none")
        return result

    def recolour(self, palette):
        """Replaces six-digit colours by a dict or a function, except within elements marked data-fixed."""
        result = self._copy()
        if isinstance(palette, dict):
            table = {old.upper(): new for old, new in palette.items()}
            _recolour(result.root, lambda colour: table.get(colour, colour))
        else:
            _recolour(result.root, palette)
        return result

    def at(self, time):
        """The drawing at a time of day: its colours graded, and only the layers whose data-when names that time."""
        if time not in times.TIMES:
            raise error_at(self.root, f"{time} is not one of {', '.join(times.TIMES)}")
        result = self.recolour(times.TIMES[time].grade)
        markup.remove_where(result.root, lambda element: time not in element.get("data-when", time).split())
        for element in result.root.iter():
            element.attrib.pop("data-when", None)
        return result

    def in_language(self, language):
        """Puts the data-ja, data-de or data-fr of each translated text in place of its English."""
        result = self._copy()
        for element in filter(_is_translated, result.root.iter()):
            if language != SOURCE_LANGUAGE:
                if f"data-{language}" not in element.attrib:
                    raise error_at(element, f"the text has no data-{language}")
                element.text = element.get(f"data-{language}")
        return result

    def fill_in(self, attribute, draw):
        """Puts the drawing draw(element), at its own coordinates, into each element that has the attribute."""
        result = self._copy()
        for number, element in enumerate([each for each in result.root.iter() if attribute in each.attrib]):
            drawing = draw(element)
            element.append(drawing._nested(dict(zip(PLACEMENT, drawing.root.get("viewBox").split())), f"f{number}-"))
        return result

    def crop(self, x, y, width, height):
        result = self._copy()
        result.root.set("viewBox", f"{x} {y} {width} {height}")
        return result

    def png(self, width=None, height=None):
        """The recipe for the picture: a pixel a unit, or the given size (the height follows the width if left out)."""
        return self._picture(".png", width, height)

    def jpeg(self, width=None, height=None):
        """As png, for large pictures without transparency."""
        return self._picture(".jpg", width, height)

    def _picture(self, extension, width, height):
        width = round(width or self.size[0])
        height = round(height or width * self.size[1] / self.size[0])
        root = self._copy().root
        markup.remove_where(root, lambda element: "day" not in element.get("data-when", "day").split())
        source = root.get(markup.ORIGIN, str(ROOT)).rsplit(":", 1)[0]
        for element in root.iter():
            element.attrib.pop(markup.ORIGIN, None)  # Checkouts share results only if no path is part of them.
        root.attrib.update(xmlns="http://www.w3.org/2000/svg", width=str(width), height=str(height),
                           preserveAspectRatio="xMidYMid slice")
        return cached(raster.render, tostring(root, "unicode"), width, height, extension, os.path.relpath(source, ROOT))

    def _copy(self):
        return Drawing(copy.deepcopy(self.root))

    def _find(self, ids):
        by_id = {element.get("id"): element for element in self.root.iter()}
        for missing in itertools.filterfalse(by_id.__contains__, ids):
            raise error_at(self.root, f"the drawing has no layer {missing}")
        return [by_id[name] for name in ids]

    def _nested(self, placement, id_prefix):
        root = markup.with_prefixed_ids(self.root, id_prefix)
        width, height = self.size
        root.attrib.update({"width": str(width), "height": str(height), "preserveAspectRatio": "xMidYMid slice"})
        root.attrib.update(placement)
        return root


def _linked_path(element, attribute, folder):
    path = Path(os.path.normpath(folder / element.get(attribute)))
    if not path.is_file():
        raise error_at(element, f"there is no drawing {element.get(attribute)}")
    return path


def _included(image, folder, id_prefix):
    drawing = Drawing.load(_linked_path(image, "href", folder))
    drawing = drawing.show(*image.get("data-show", "").split()).hide(*image.get("data-hide", "").split())
    if "data-time" in image.attrib:
        drawing = drawing.at(image.get("data-time"))
    if "data-crop" in image.attrib:
        drawing = drawing.crop(*markup.numbers(image.get("data-crop")))
    placement = {name: value for name, value in image.items() if name in PLACEMENT}
    rest = {name: value for name, value in image.items() if name not in (*PLACEMENT, "href")}
    return markup.group([drawing._nested(placement, id_prefix)], **rest)


def _is_translated(element):
    return any(f"data-{language}" in element.attrib for language in LANGUAGES)


def _recolour(element, change):
    if "data-fixed" in element.attrib:
        return
    for name in PAINTS:
        if name in element.attrib:
            element.set(name, COLOUR.sub(lambda match: change(match[0].upper()), element.get(name)))
    for child in element:
        _recolour(child, change)
