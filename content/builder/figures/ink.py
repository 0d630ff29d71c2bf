"""Brush work that plain SVG lacks: derived colours, tapered strokes and locks of hair."""

import functools
import math

SAMPLES = 20
TONES = {"light": ("#fffaf0", 0.38), "shade": ("#3a2450", 0.22), "dark": ("#24142e", 0.45), "line": ("#1a0e1e", 0.68)}


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tone(colour, name):
    return mix(colour, *TONES[name])


class Curve:
    """A quadratic or cubic Bézier curve, given as a flat list of coordinates."""

    def __init__(self, numbers):
        self.points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]

    def at(self, t):
        points = self.points
        while len(points) > 1:
            points = [a + (b - a) * t for a, b in zip(points, points[1:])]
        return points[0]

    def beside(self, t, distance):
        direction = self.at(t + 0.001) - self.at(t - 0.001)
        return self.at(t) + direction / abs(direction) * 1j * distance

    def band(self, left, right, start=0.0, end=1.0):
        """Path data of the area between two distances from the curve, each a function of t."""
        steps = [start + (end - start) * i / SAMPLES for i in range(SAMPLES + 1)]
        outline = [self.beside(t, left(t)) for t in steps] + [self.beside(t, right(t)) for t in reversed(steps)]
        return "M" + " ".join(f"{p.real:.1f} {p.imag:.1f}" for p in outline) + "Z"

    def sliver(self, width, start=0.0, end=1.0, offset=lambda t: 0):
        """Path data of a stroke that is pointed at both ends."""
        def half(t):
            return width / 2 * abs(math.sin(math.pi * (t - start) / (end - start))) ** 0.8
        return self.band(lambda t: offset(t) - half(t), lambda t: offset(t) + half(t), start, end)


def mirrored(markup):
    return f'{markup}<g transform="scale(-1 1)">{markup}</g>'


@functools.cache
def stroke(numbers):
    """Path data of a tapered stroke: a curve's coordinates, then its width."""
    return Curve(numbers[:-1]).sliver(numbers[-1])


def _across(curve, width, share):
    """The distance from a lock's middle line of a line that runs along it, at a share of the way to its inner edge."""
    inner = 1 if curve.at(0.6).real > 0 else -1
    return lambda t: inner * share * width / 2 * abs(math.sin(math.pi * (0.1 + 0.9 * t ** 0.85))) ** 1.2


@functools.cache
def lock_outline(numbers):
    """Path data of a lock of hair from root to tip: a curve's coordinates, then its width."""
    curve, width = Curve(numbers[:-1]), numbers[-1]
    return curve.band(_across(curve, width, -1), _across(curve, width, 1))


@functools.cache
def lock(numbers, fill, colour, gloss):
    """A lock of hair with its shadow, strands and gloss."""
    curve, width = Curve(numbers[:-1]), numbers[-1]
    side = functools.partial(_across, curve, width)
    line = tone(colour, "line")
    layers = [(lock_outline(numbers), fill, 1),
              (curve.sliver(width * 0.3, 0.15, 1, side(0.68)), tone(colour, "dark"), 0.42),
              (curve.sliver(1.1, 0.2, 0.9, side(-0.1)), line, 0.35),
              (curve.sliver(width * 0.1, 0.35, 0.88, side(-0.55)), gloss or colour, 0.35),
              (curve.sliver(1.7, 0.12, 1, side(1)), line, 0.85),
              (curve.sliver(1.6, 0.25, 1, side(-1)), line, 0.8)]
    ring = _gloss_crossing(curve) if gloss else None
    if ring:
        layers += [(curve.sliver(width * size, max(0, ring - reach), min(1, ring + reach), side(across)), gloss, 0.62)
                   for size, reach, across in ((0.17, 0.11, -0.45), (0.12, 0.07, -0.02), (0.07, 0.09, 0.32))]
    return "".join(f'<path d="{d}" fill="{paint}" fill-opacity="{alpha}" stroke="none"/>' for d, paint, alpha in layers)


def _gloss_crossing(curve):
    """Where a lock passes through the ring of light that lies around the head."""
    for step in range(6, 32):
        point = curve.at(step / 40)
        if abs(point.imag + 98 + point.real ** 2 * 0.0012) < 5:
            return step / 40
    return None
