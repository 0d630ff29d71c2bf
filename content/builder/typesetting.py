"""Authors type plain quotes and blanks; the reader gets each language's own."""

import re

from .sources import LANGUAGES

FRENCH_GAP = re.compile(r"(?<=«) | (?=[»?!:;])")
QUOTATION = re.compile(r'"([^"]*)"')
# French sets a blank after the dots that open a line or a quotation: « … Tu viens ? »
OPENING_DOTS = re.compile(r"(^|«[ \u00a0]?)…(?=\w)", re.M)


def typeset(text, language):
    text = text.replace("'", "’")
    if language == "en":
        return QUOTATION.sub(r"“\1”", text)
    if language != "fr":
        return text
    return OPENING_DOTS.sub("\\1…\u00a0", FRENCH_GAP.sub("\u00a0", text))


def typeset_all(value, language=None):
    """A copy of some JSON, with every string below a language's key typeset."""
    if isinstance(value, dict):
        return {key: typeset_all(inner, key if key in LANGUAGES else language) for key, inner in value.items()}
    if isinstance(value, list):
        return [typeset_all(inner, language) for inner in value]
    return typeset(value, language) if language and isinstance(value, str) else value
