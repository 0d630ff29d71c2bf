"""Lays the built cast, places and stills out on one page, as a store page would show them.

    /usr/bin/python3 content/contact_sheet.py build/content sheet.png
"""

import base64
import pathlib
import subprocess
import sys
import tempfile

WIDTH = 2400
MARGIN = 40
GAP = 16
LABEL = 34
HEADING = 70
INK = "#5b4636"
PAPER = "#f7efe3"


def picture(path: pathlib.Path, x: float, y: float, width: float, height: float) -> str:
    kind = "png" if path.suffix == ".png" else "jpeg"
    data = base64.b64encode(path.read_bytes()).decode()
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="xMidYMid meet" '
            f'href="data:image/{kind};base64,{data}"/>')


def label(text: str, x: float, y: float) -> str:
    return f'<text x="{x}" y="{y}" font-size="22" fill="{INK}" text-anchor="middle">{text}</text>'


def row(paths: list[pathlib.Path], top: float, columns: int, aspect: float) -> tuple[list[str], float]:
    """Puts the pictures in rows of `columns`, each `aspect` high for its width; gives the parts and the new top."""
    width = (WIDTH - 2 * MARGIN - (columns - 1) * GAP) / columns
    height = width * aspect
    parts = []
    for index, path in enumerate(paths):
        x = MARGIN + (index % columns) * (width + GAP)
        y = top + (index // columns) * (height + LABEL + GAP)
        parts.append(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="10" fill="#efe2cf"/>')
        parts.append(picture(path, x, y, width, height))
        parts.append(label(path.stem, x + width / 2, y + height + 26))
    rows = (len(paths) + columns - 1) // columns
    return parts, top + rows * (height + LABEL + GAP)


def sheet(built: pathlib.Path) -> str:
    resources = built / "resources"
    cast = sorted(p for p in (resources / "portrait").glob("*.png") if not p.stem.endswith("_icon"))
    places = sorted(p for p in (resources / "backdrop").glob("*.jpg") if p.stem not in ("paper", "title"))
    stills = sorted((resources / "cg").glob("cg_*.jpg"))
    parts: list[str] = []
    top = MARGIN
    groups = (("The cast", cast, 8, 1120 / 640),
              ("Places, by time of day", places, 9, 16 / 9),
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
