"""Turns SVG text into picture files."""

import io
from xml.etree.ElementTree import tostring

from PIL import Image

from . import copies, markup
from .errors import ContentError
from .recipe import run_tool

JPEG_QUALITY = 90


def render(svg, width, height, extension, source):
    """A PNG or JPEG file. The source's name serves the error message."""
    root = markup.parse(svg, source)
    copies.expand(root)
    try:
        png = run_tool(["rsvg-convert", f"--width={width}", f"--height={height}"], tostring(root))
    except ContentError as error:
        raise ContentError(f"cannot be drawn ({error})", source) from None
    if extension == ".png":
        return png
    buffer = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(buffer, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return buffer.getvalue()
