"""Authors type plain quotes and blanks; the reader gets each language's own."""

import re

from .sources import LANGUAGES

FRENCH_GAP = re.compile(r"(?<=«) | (?=[»?!:;])")
QUOTATION = re.compile(r'"([^"]*)"')


def typeset(text, language):
    text = text.replace("'", "’")
    if language == "en":
        return QUOTATION.sub(r"“\1”", text)
    return FRENCH_GAP.sub("\u00a0", text) if language == "fr" else text


def typeset_all(value, language=None):
    """A copy of some JSON, with every string below a language's key typeset."""
    if isinstance(value, dict):
        return {key: typeset_all(inner, key if key in LANGUAGES else language) for key, inner in value.items()}
    if isinstance(value, list):
        return [typeset_all(inner, language) for inner in value]
    return typeset(value, language) if language and isinstance(value, str) else value
