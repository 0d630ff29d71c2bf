"""The digits and months of the date cut-in, all lettered from one drawing."""

from ..sources import ROOT, read_text
from ..svg import Drawing

TEMPLATE = ROOT / "pictures/parts/numeral.svg"
DIGIT_WIDTH, HEIGHT = 64, 120


def build(content):
    for digit in range(10):
        content.put(f"resources/date/digit_{digit}.png", _lettered(str(digit)))
    for month in range(1, 13):
        content.put(f"resources/date/month_{month}.png", _lettered(f"{month}/"))


def _lettered(text):
    width = DIGIT_WIDTH * len(text)
    return Drawing.parse(read_text(TEMPLATE).replace("$text", text), TEMPLATE).crop(-width / 2, 0, width, HEIGHT).png()
