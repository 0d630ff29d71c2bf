"""Turns SVG text into picture files."""

import io

from PIL import Image

from .errors import ContentError
from .recipe import run_tool

JPEG_QUALITY = 90


def render(svg, width, height, extension, source):
    """A PNG or JPEG file. The source's name serves the error message."""
    try:
        png = run_tool(["rsvg-convert", f"--width={width}", f"--height={height}"], svg.encode())
    except ContentError as error:
        raise ContentError(f"cannot be drawn ({error})", source) from None
    if extension == ".png":
        return png
    buffer = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(buffer, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return buffer.getvalue()
