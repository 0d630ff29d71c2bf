"""Reads SVG into element trees whose elements remember their file and line."""

import copy
from xml.etree.ElementTree import Element, TreeBuilder
from xml.parsers import expat

from .errors import ContentError

ORIGIN = "data-origin"


def parse(text, path):
    """Names are kept as written, without namespaces."""
    builder = TreeBuilder()
    parser = expat.ParserCreate()

    def start(tag, attributes):
        if "xlink:href" in attributes:
            attributes["href"] = attributes.pop("xlink:href")
        builder.start(tag, attributes | {ORIGIN: f"{path}:{parser.CurrentLineNumber}"})

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(expat.ErrorString(error.code), path, error.lineno) from None
    return builder.close()


def error_at(element, message):
    path, _, line = element.get(ORIGIN, "").rpartition(":")
    return ContentError(message, path or None, line)


def numbers(text):
    return [float(word) for word in text.replace(",", " ").split()]


def remove_where(root, unwanted):
    for parent in list(root.iter()):
        if any(map(unwanted, parent)):
            parent[:] = [child for child in parent if not unwanted(child)]


def become(element, other):
    """Replaces an element in place."""
    element.tag, element.attrib, element.text, element[:] = other.tag, other.attrib, other.text, list(other)


def with_prefixed_ids(root, prefix):
    """A copy whose ids cannot meet those of the drawing that it is put into."""
    root = copy.deepcopy(root)
    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, prefix + value)
            elif name == "href" and value.startswith("#"):
                element.set(name, f"#{prefix}{value[1:]}")
            elif "url(#" in value:
                element.set(name, value.replace("url(#", f"url(#{prefix}"))
    return root


def group(children, **attributes):
    element = Element("g", attributes)
    element.extend(children)
    return element
