"""The one kind of error that an author sees."""


class ContentError(Exception):
    """A fault in a source, worded like a compiler's so that editors jump to it."""

    def __init__(self, message, path=None, line=None):
        place = "content" if path is None else f"{path}:{line or 1}"
        super().__init__(f"{place}: error: {message}")
