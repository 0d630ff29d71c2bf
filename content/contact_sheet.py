"""Lays the built cast, places and stills out on one page, as a store page would show them.

    /usr/bin/python3 content/contact_sheet.py build/content sheet.png
"""

import base64
import pathlib
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from builder.figures.face import EXPRESSIONS  # noqa: E402
from builder.figures.person import residents  # noqa: E402
from builder.times import TIMES  # noqa: E402

WIDTH = 2400
FACE_BOX = (-165, -200, 330, 330)  # the head, around the eyes
MARGIN = 40
GAP = 16
LABEL = 34
HEADING = 70
INK = "#5b4636"
PAPER = "#f7efe3"


class Picture:
    """A file of the built content, or the bytes of a PNG made here, with its label."""

    def __init__(self, stem: str, data: bytes, kind: str = "png"):
        self.stem, self.data, self.kind = stem, data, kind

    @staticmethod
    def of(path: pathlib.Path) -> "Picture":
        return Picture(path.stem, path.read_bytes(), "png" if path.suffix == ".png" else "jpeg")


def picture(shown: Picture, x: float, y: float, width: float, height: float) -> str:
    data = base64.b64encode(shown.data).decode()
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="xMidYMid meet" '
            f'href="data:image/{shown.kind};base64,{data}"/>')


def places(built: pathlib.Path) -> list[Picture]:
    """Every place at every time of day, from the background bundles."""
    shown = []
    for bundle in sorted([*built.glob("streaming/bg0*_android"), *built.glob("server/assets/bg0*_android")]):
        with zipfile.ZipFile(bundle) as files:
            for name in sorted(files.namelist()):
                place = name.removeprefix("bg_").removesuffix(".jpg")
                for time, grade in TIMES.items():
                    if place.endswith(grade.suffix):
                        shown.append(Picture(f"{place.removesuffix(grade.suffix)} {time}", files.read(name), "jpeg"))
    return shown


def faces() -> list[Picture]:
    """Each resident's expressions, and the blush."""
    shown = []
    for person in residents():
        poses = [(expression.name, {"expression": expression.name}) for expression in EXPRESSIONS]
        for name, pose in poses + [("blush", {"blush": True})]:
            drawing = person.drawing(FACE_BOX, person.figure(**pose))
            shown.append(Picture(f"{person.prefix} {name}", drawing.png(240).bytes()))
    return shown


def label(text: str, x: float, y: float, width: float) -> str:
    size = min(22, width / 9)  # a narrow cell's label must not reach its neighbour's
    return f'<text x="{x}" y="{y}" font-size="{size:.1f}" fill="{INK}" text-anchor="middle">{text}</text>'


def row(pictures: list[Picture], top: float, columns: int, aspect: float) -> tuple[list[str], float]:
    """Puts the pictures in rows of `columns`, each `aspect` high for its width; gives the parts and the new top."""
    width = (WIDTH - 2 * MARGIN - (columns - 1) * GAP) / columns
    height = width * aspect
    parts = []
    for index, shown in enumerate(pictures):
        x = MARGIN + (index % columns) * (width + GAP)
        y = top + (index // columns) * (height + LABEL + GAP)
        parts.append(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="10" fill="#efe2cf"/>')
        parts.append(picture(shown, x, y, width, height))
        parts.append(label(shown.stem, x + width / 2, y + height + 26, width))
    rows = (len(pictures) + columns - 1) // columns
    return parts, top + rows * (height + LABEL + GAP)


def sheet(built: pathlib.Path) -> str:
    resources = built / "resources"
    cast = [Picture.of(p) for p in sorted((resources / "portrait").glob("*.png")) if not p.stem.endswith("_icon")]
    stills = [Picture.of(p) for p in sorted((resources / "cg").glob("cg_*.jpg"))]
    parts: list[str] = []
    top = MARGIN
    groups = (("The cast", cast, 8, 1120 / 640),
              ("Expressions", faces(), 14, 1),
              ("Places, by time of day", places(built), 10, 16 / 9),
              ("Stills", stills, 9, 16 / 9))
    for heading, paths, columns, aspect in groups:
        parts.append(f'<text x="{MARGIN}" y="{top + 48}" font-size="44" font-weight="bold" fill="{INK}">'
                     f'{heading}</text>')
        drawn, top = row(paths, top + HEADING, columns, aspect)
        parts += drawn
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{top + MARGIN}" font-family="sans-serif">'
            f'<rect width="100%" height="100%" fill="{PAPER}"/>{"".join(parts)}</svg>')


def main() -> None:
    built, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as source:
        source.write(sheet(built))
        source.flush()
        subprocess.run(["rsvg-convert", "--width", str(WIDTH // 2), "-o", str(target), source.name], check=True)


if __name__ == "__main__":
    main()
