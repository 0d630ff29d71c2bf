"""The digits and months of the date cut-in, all lettered from one drawing."""

from ..sources import ROOT, read_text
from ..svg import Drawing

TEMPLATE = ROOT / "pictures/parts/numeral.svg"
DIGIT_WIDTH, HEIGHT = 64, 120
# The slash is narrower than a digit; the month ends with it, and the day's digits follow it as closely as each other.
SLASH_WIDTH = 40
# Room for the outline beyond the last letter.
OUTLINE = 4


def build(content):
    for digit in range(10):
        content.put(f"resources/date/digit_{digit}.png", _lettered(str(digit)))
    for month in range(1, 13):
        content.put(f"resources/date/month_{month}.png", _month(month))


def _lettered(text):
    width = DIGIT_WIDTH * len(text)
    return Drawing.parse(read_text(TEMPLATE).replace("$text", text), TEMPLATE).crop(-width / 2, 0, width, HEIGHT).png()


def _month(month):
    """The month and its slash, set against the picture's right edge."""
    width = DIGIT_WIDTH * len(str(month)) + SLASH_WIDTH
    drawing = read_text(TEMPLATE).replace("$text", f"{month}/").replace('text-anchor="middle"', 'text-anchor="end"')
    return Drawing.parse(drawing, TEMPLATE).crop(OUTLINE - width, 0, width, HEIGHT).png()
