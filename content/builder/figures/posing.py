"""Stands members of the cast in ordinary drawings."""

from ..markup import error_at
from .face import BY_NAME
from .person import read_cast
from .templates import BODY_BOX


def with_people(drawing):
    return drawing.fill_in("data-person", _figure)


def _figure(element):
    prefix = element.get("data-person")
    dress, expression = element.get("data-dress", "everyday"), element.get("data-expression", "smile")
    person = next((person for person in read_cast() if person.prefix == prefix), None)
    if not person or dress not in person.dresses or expression not in BY_NAME:
        raise error_at(element, f"the cast has no {prefix} with the dress {dress} and the expression {expression}")
    return person.drawing(BODY_BOX, person.figure(dress, expression))
