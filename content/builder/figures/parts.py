"""Expands the figure sources, which are SVG with a few additions, into plain SVG.

<part name="x" a="b"/>   the <symbol id="x">, with $a standing for b; $a.light, .shade, .dark and .line are tones of a colour
<part name="@a"/>        the finished SVG that is the value of a
<both>                   its content, and the same mirrored about x = 0
<scatter count box size> its content many times within "x y width height", turned and scaled between "least most"
<strokes>, <locks>       tapered strokes and locks of hair, separated by ";": a curve's points, then a width

Where the value "silhouette" is given, locks are bare shapes, which are much quicker to draw.
"""

import random
import re

from .. import markup
from ..markup import error_at
from ..sources import read_text
from . import ink


def read_symbols(*paths):
    return {symbol.get("id"): symbol for path in paths for symbol in markup.parse(read_text(path), path)}


def expand(symbol, symbols, values):
    """A symbol's own attributes are the values that nothing else gives."""
    return _children(symbol, symbols, symbol.attrib | values)


def _children(element, symbols, values):
    return "".join(_element(child, symbols, values) for child in element)


def _element(element, symbols, values):
    attributes = {key: _fill_in(element, text, values) for key, text in element.items() if key != markup.ORIGIN}
    if element.tag == "part":
        name = attributes.pop("name")
        if name.startswith("@"):
            return values[name[1:]]
        if name not in symbols:
            raise error_at(element, f"there is no part {name}")
        return expand(symbols[name], symbols, values | attributes)
    if element.tag == "locks" and "silhouette" in values:
        return "".join(f'<path d="{ink.lock_outline(row)}"/>' for row in _rows(element))
    if element.tag == "locks":
        fill, gloss = (attributes["fill"], None) if "fill" in attributes else ("url(#hair)", values["gloss"])
        return "".join(ink.lock(row, fill, values["hair"], gloss) for row in _rows(element))
    if element.tag == "strokes":
        return _tag("path", {"stroke": "none", "d": "".join(map(ink.stroke, _rows(element)))} | attributes, "")
    content = _children(element, symbols, values)
    if element.tag == "scatter":
        return _scatter(content, attributes)
    return _tag("g", attributes, ink.mirrored(content)) if element.tag == "both" else _tag(element.tag, attributes, content)


def _scatter(content, attributes):
    (x, y, width, height), sizes = markup.numbers(attributes["box"]), markup.numbers(attributes["size"])
    between = random.Random(attributes["box"]).uniform
    return "".join(f'<g transform="translate({between(x, x + width):.0f} {between(y, y + height):.0f}) rotate({between(0, 360):.0f}) '
                   f'scale({between(*sizes):.2f})" opacity="{between(0.6, 1):.2f}">{content}</g>' for _ in range(int(attributes["count"])))


def _tag(name, attributes, content):
    return "<" + " ".join([name] + [f'{key}="{value}"' for key, value in attributes.items()]) + f">{content}</{name}>"


def _rows(element):
    rows = [row for row in element.text.split(";") if row.strip()]
    for row in rows:
        if not re.fullmatch(r"(\s*-?[\d.]+\b){7}((\s+-?[\d.]+){2})?\s*", row):
            raise error_at(element, f"'{row.strip()}' is not three or four points and a width")
    return [tuple(markup.numbers(row)) for row in rows]


def _fill_in(element, text, values):
    def value(match):
        if match[1] not in values:
            raise error_at(element, f"nothing gives a value to ${match[1]}")
        return ink.tone(values[match[1]], match[2]) if match[2] else str(values[match[1]])
    return re.sub(r"\$(\w+)(?:\.(light|shade|dark|line))?", value, text)
