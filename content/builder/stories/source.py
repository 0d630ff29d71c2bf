"""A story file is a list of entries: a line of words, and indented below it one text in every language."""

import re
from dataclasses import dataclass, field

from ..errors import ContentError
from ..sources import LANGUAGES, read_text
from ..typesetting import typeset_all

JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff]")


@dataclass
class Entry:
    path: object
    line: int
    head: str
    translations: list = field(default_factory=list)

    def error(self, message):
        return ContentError(message, self.path, self.line)

    @property
    def keyword(self):
        return self.head.split()[0]

    @property
    def words(self):
        """The words after the keyword, without the options."""
        return [word for word in self.head.split()[1:] if "=" not in word]

    def arguments(self, *names, flags=(), options=()):
        """One word for each name. Any further word must be one of the flags, and any KEY=VALUE one of the options."""
        if len(self.words) < len(names):
            raise self.error(f"{self.keyword} needs {' '.join(names)}")
        for word in self.words[len(names):]:
            self.choose(word, flags, "word")
        for key in self._options():
            self.choose(key, options, "option")
        return self.words[:len(names)]

    def choose(self, word, known, kind):
        if word not in known:
            raise self.error(f"unknown {kind} '{word}'" + (f"; there are: {', '.join(known)}" if known else ""))
        return word

    def option(self, key, default=None):
        return self._options().get(key, default)

    def number(self, word):
        if not word.isdecimal():
            raise self.error(f"'{word}' is not a number")
        return int(word)

    def amount(self, key):
        return self.number(self.option(key, "0"))

    def text(self):
        """The text by language, typeset."""
        if len(self.translations) != len(LANGUAGES):
            raise self.error(f"needs one line each for {', '.join(LANGUAGES)}, but has {len(self.translations)}")
        text = dict(zip(LANGUAGES, self.translations))
        for language, line in text.items():
            if bool(JAPANESE.search(line)) != (language == "ja"):
                raise self.error(f"the {language} translation is missing or out of order")
        return typeset_all(text)

    def _options(self):
        return dict(word.split("=", 1) for word in self.head.split()[1:] if "=" in word)


def read_entries(path):
    entries = []
    for number, line in enumerate(read_text(path).splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if not line[0].isspace():
            entries.append(Entry(path, number, line.strip()))
        elif entries:
            entries[-1].translations.append(line.strip())
        else:
            raise ContentError("a text must stand below the line that it belongs to", path, number)
    return entries
