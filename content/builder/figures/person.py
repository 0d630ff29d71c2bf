"""A member of the cast: their description, and their figure and features as SVG."""

import functools

from ..errors import ContentError
from ..sources import ROOT, files_under, read_json
from ..svg import Drawing
from . import face, parts

FOLDER = ROOT / "cast"
DRESSES = {"everyday": "私服", "festive": "正装"}


@functools.cache
def read_cast():
    description = read_json(FOLDER / "cast.json")
    shared = parts.read_symbols(*files_under(FOLDER / "parts", "*.svg"))
    return [Person(description["defaults"] | entry, shared) for entry in description["people"]]


def residents():
    """The main characters, in the order of their numbers."""
    return [person for person in read_cast() if not person.common_type]


class Person:
    def __init__(self, look, shared_symbols):
        self.look = look
        self.prefix, self.name, self.common_type = look["prefix"], look["name"], look.get("commonType")
        self.path = FOLDER / f"{self.prefix}.svg"
        self.symbols = shared_symbols | parts.read_symbols(self.path)
        self.dresses = [dress for dress in DRESSES if dress in self.symbols]
        if not self.dresses:
            raise ContentError(f"there is no symbol named {' or '.join(DRESSES)}", self.path)
        self.paints = self.part("paints")

    def part(self, name, **values):
        return parts.expand(self.symbols[name], self.symbols, self.look | values)

    def drawing(self, box, content, path=None):
        """The rectangle `box` of some SVG that may use this person's paints."""
        view = " ".join(map(str, box))
        return Drawing.parse(f'<svg viewBox="{view}">{self.paints}{content}</svg>', path or self.path)

    def body(self, dress, **pose):
        """The figure with a blank face."""
        return self.part("figure", dress=dress, **pose)

    def feature(self, drawing, **pose):
        """A drawing laid on the face, behind hair and spectacles."""
        return self.part("feature", drawing=drawing, **pose)

    def figure(self, dress="everyday", expression="smile", lids=1.0, opening=0, blush=False, **pose):
        """The whole person. `pose` overrides the description: the head's `tilt`, the `gaze`, the `arm`, what it `holds`."""
        look, expression = self.look | pose, face.BY_NAME[expression]
        features = [self.part("blush")] if blush else []
        features += [draw(look, expression, float(lids)) for draw in (face.eyes, face.eyebrows)]
        features += [draw(look, expression, float(opening)) for draw in (face.chin, face.mouth)]
        return self.body(dress, **pose) + self.feature("".join(features), **pose)
