"""The features that change: eyes, eyebrows, mouth and chin. The origin lies between the eyes."""

from typing import NamedTuple

from . import ink


class Expression(NamedTuple):
    word: str  # what scripts call it
    name: str
    lids: float = 1.0  # how far the eyes are open
    frown: float = 0  # lowers the inner end of the upper lid
    squint: float = 0  # raises the lower lid
    iris: float = 1.0
    brow: tuple = (0, 0, 0)  # how far the inner end, the middle and the outer end drop
    smile: float = 3  # how far the middle of the mouth lies below its corners
    mouth: float = 17  # half its width
    parted: float = 0  # its opening at rest


EXPRESSIONS = (
    Expression("通常", "calm", brow=(-3, -1, 1)),
    Expression("笑", "smile", lids=0.94, squint=3.5, brow=(-6, -4, 1), smile=7.5, mouth=21),
    Expression("困", "troubled", lids=0.88, frown=-3, squint=2, brow=(-13, 3, 6), smile=-1.5, mouth=14),
    Expression("驚", "surprised", lids=1.2, squint=-2, iris=0.84, brow=(-12, -15, -4), smile=-1, mouth=9, parted=9),
    Expression("怒", "angry", lids=0.86, frown=7, squint=2, iris=0.92, brow=(9, 6, -5), smile=-4, mouth=15),
    Expression("悲", "sad", lids=0.68, frown=-5, brow=(-12, 7, 10), smile=-4, mouth=13),
)
BY_NAME = {expression.name: expression for expression in EXPRESSIONS}
EYE_STATES = (1.0, 0.5, 0.0)
MOUTH_STATES = (0, 7, 14, 0)


def _stroke(numbers, fill, opacity=1.0):
    return f'<path d="{ink.stroke(tuple(numbers))}" fill="{fill}" opacity="{opacity}"/>'


def _iris(look, size, side):
    colour, (across, down) = look["eyes"], map(float, look["gaze"].split())
    deep, glow = ink.tone(colour, "line"), ink.mix(colour, "#fff6c8", 0.55)
    return (f'<g transform="translate({45 + across * side} {down - 1}) scale({size * side} {size})">'
            f'<ellipse rx="12.8" ry="14.5" fill="url(#iris)" stroke="{deep}" stroke-width="1.6"/>'
            + _stroke([-10, 5, 0, 17, 10, 5, 4.5], glow, 0.9) +
            f'<ellipse cy="-1" rx="8.5" ry="9.5" fill="none" stroke="{deep}" stroke-width=".7" opacity=".45"/>'
            f'<ellipse cy="-1.5" rx="4.8" ry="6.4" fill="{deep}"/>'
            '<ellipse cx="-6" cy="-3.5" rx="3.9" ry="3.2" fill="#fff"/><circle cx="7" cy="6" r="1.7" fill="#fff" opacity=".9"/></g>')


def _eye(look, expression, state, side):
    lash = ink.mix(look["hair"], "#1c0f18", 0.84)
    lids, corner = expression.lids * look["eyeHeight"] * state, -1 - look["eyeSlant"]
    arched = not state and expression.squint > 3
    inner, outer = (-6, -10) if arched else (13 - 27 * lids + expression.frown * state, 13 - 28 * lids)
    top = [21, 6, 28, inner, 57, outer, 74, corner]
    upper = ink.Curve(top)
    lashes = (f'<path d="{upper.band(lambda t: -0.8 - 5.4 * min(t * 1.5, 1, 3.3 - 2.8 * t), lambda t: 0.7)}" fill="{lash}"/>'
              + _stroke([62, upper.at(0.8).imag - 2, 72, corner + 1, 79, corner + 1, 3.4], lash))
    if not state:
        return lashes + _stroke([28, -9, 46, -15, 68, -10, 1.3], look["skinLine"], 0.4)
    low = 16.5 - expression.squint
    lid = "M{} {}C{} {} {} {} {} {}".format(*top)
    white = f"{lid}C69 {low - 4} 40 {low + 1} 21 6Z"
    return (f'<path d="{lid}C66 {outer - 9} 30 {inner - 12} 21 6Z" fill="{look["skinShade"]}" opacity=".75"/>'
            f'<clipPath id="eye{side}"><path d="{white}"/></clipPath><path d="{white}" fill="#fffcfa"/>'
            f'<g clip-path="url(#eye{side})">{_iris(look, expression.iris, side)}'
            f'<path d="{lid}" fill="none" stroke="#3c2850" stroke-width="10" opacity=".25"/></g>' + lashes
            + _stroke([74, corner - 2, 73, corner + 5, 66, low - 8, 2.6], lash, 0.85)
            + _stroke([34, low - 5, 52, low + 0.5, 68, low - 10, 1.9], lash, 0.75)
            + _stroke([23, -4, 32, min(inner, -8) - 8, 54, min(outer, -12) - 7, 71, corner - 12, 1.5], look["skinLine"], 0.7))


def eyes(look, expression, state):
    return "".join(f'<g transform="scale({side} 1)">{_eye(look, expression, state, side)}</g>' for side in (1, -1))


def eyebrows(look, expression, state):
    inner, middle, outer = (drop + 2 * (1 - state) for drop in expression.brow)
    curve, width = ink.Curve([15, inner - 22, 54, middle - 35, 84, outer - 27]), look["browWidth"]
    shape = curve.band(lambda t: -width * min(0.45 + t * 3, 1, 1.7 - 1.7 * t), lambda t: 0.3)
    return ink.mirrored(f'<path d="{shape}" fill="{ink.mix(look["hair"], "#2a1620", 0.6)}"/>')


def _lips(expression, opening):
    """The height of the mouth's corners, and how far it is open."""
    opening += expression.parted * (0.5 if opening else 1)
    return 82 - expression.smile * 0.6 - opening * 0.2, opening


def chin(look, expression, opening):
    """The shadow under the lower lip, which sinks as the mouth opens."""
    y, opening = _lips(expression, opening)
    y += expression.smile * 0.5 + opening + 9
    return _stroke([-8, y, 0, y + 3, 8, y, 3.4], look["skinShade"])


def mouth(look, expression, opening):
    y, opening = _lips(expression, opening)
    half, smile, line = expression.mouth, expression.smile, ink.tone(look["skinLine"], "shade")
    if not opening:
        corners = ink.mirrored(_stroke([half - 4, y + smile * 0.3, half, y + 0.5, half + 2, y - smile * 0.4, 2.2], line))
        return corners + _stroke([-half - 1, y, -8, y + smile, 8, y + smile, half + 1, y, 2.1], line)
    half -= opening * 0.1
    top, low = y + smile * 0.4 - 2, y + max(smile, 0) * 0.6 + opening * 1.3
    shape = f"M{-half} {y}C-7 {top} 7 {top} {half} {y}C{half * 0.7} {low} {-half * 0.7} {low} {-half} {y}Z"
    return (f'<clipPath id="lips"><path d="{shape}"/></clipPath><path d="{shape}" fill="#7c2f3a"/>'
            f'<g clip-path="url(#lips)"><ellipse cy="{low - 1}" rx="12" ry="{opening * 0.6}" fill="#dc7f80"/>'
            f'<rect x="-24" y="{top - 6}" width="48" height="9.5" fill="#fffaf6"/></g>'
            f'<path d="{shape}" fill="none" stroke="{line}" stroke-width="1.4" stroke-linejoin="round"/>')
