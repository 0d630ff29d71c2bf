"""Expands the groups of a drawing that stand for many copies of their children: foliage, fences, rows of books."""

import random

from .markup import group, numbers


def expand(root):
    """data-scatter="count x y width height" strews the children over a box; data-repeat="count" lines them up."""
    for element in list(root.iter()):
        for kind, place in (("data-scatter", _scatter), ("data-repeat", _repeat)):
            if kind in element.attrib:
                # Seeded by the geometry alone, so that every palette gives the same arrangement.
                chance = random.Random(element.get(kind) + element.get("transform", ""))
                element[:] = [_copy(element, transform, chance) for transform in place(element, chance)]


def _copy(element, transform, chance):
    copy = group([chance.choice(list(element))], transform=transform)
    if "data-fills" in element.attrib:
        copy.set("fill", chance.choice(element.get("data-fills").split()))
    return copy


def _scatter(element, chance):
    count, left, top, width, height = numbers(element.get("data-scatter"))
    small, large = numbers(element.get("data-scale", "1 1"))
    turn = float(element.get("data-turn", 0))
    points = [_point(chance, "data-round" in element.attrib) for _ in range(int(count))]
    for down, across in sorted(points):
        nearness = down * chance.uniform(0.7, 1) if "data-depth" in element.attrib else chance.random()
        yield (f"translate({left + across * width:.1f} {top + down * height:.1f}) "
               f"rotate({chance.uniform(-turn, turn):.0f}) scale({small + (large - small) * nearness:.2f})")


def _point(chance, within_ellipse):
    while True:
        point = chance.random(), chance.random()
        if not within_ellipse or (point[0] - 0.5) ** 2 + (point[1] - 0.5) ** 2 <= 0.25:
            return point


def _repeat(element, chance):
    short, tall = numbers(element.get("data-stretch", "1 1"))
    for number in range(int(element.get("data-repeat"))):
        yield f"{element.get('data-step')} " * number + f"scale(1 {chance.uniform(short, tall):.2f})"
