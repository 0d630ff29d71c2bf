"""One scenario: one or two routes, perhaps a choice, and what follows it."""

from ..sources import LANGUAGES
from .staging import Script, Stage

PRICES = ("affection", "trust")
CURTAIN = "[curtain]"


class Scenario:
    def __init__(self, entry, name, speakers, character=None):
        self.entry, self.name, self.character = entry, name, character
        self.replayed = "replay" in entry.words
        self._speakers = speakers
        self._routes, self._choices, self._after = [], [], None  # Routes and choices are (entry, script).
        self._current = None

    @property
    def scripts(self):
        return [script for _, script in self._routes + self._choices] + ([self._after] if self._after else [])

    @property
    def label(self):
        return f"*{self.name}"

    def add(self, entry):
        opener = {"route": self._open_route, "choice": self._open_choice, "after": self._open_after}.get(entry.keyword)
        if opener:
            opener(entry)
            return
        if not self._current:
            self._begin_route(self.entry)
        self._current.add(entry)

    def close(self):
        if not self._routes:
            raise self.entry.error(f"{self.name} is empty")
        if len(self._choices) == 1:
            raise self._choices[0][0].error("a choice needs two or three answers")
        if self._choices and not self._after:
            self._after = Script(self._speakers)
        for script in [self._after] if self._after else self.scripts:
            script.tag(self.entry, CURTAIN)

    def record(self):
        """The part of a catalogue record that all kinds of scenario share."""
        record = {"id": self.name, "title": self.entry.text(), "routes": [_route_record(*route) for route in self._routes]}
        if self._choices:
            record["choices"] = [{"text": entry.text(), "script": script.text(), "points": entry.number(entry.words[0])}
                                 for entry, script in self._choices]
            record["after"] = self._after.text()
        return record

    def whole_text(self):
        """The first route, the choice and the rest as one script, by language, as a built-in script needs it."""
        return {language: "\n".join(self._whole_lines(language)) + "\n" for language in LANGUAGES}

    def _whole_lines(self, language):
        yield self._routes[0][1].text()[language]
        if not self._choices:
            return
        for number, (entry, _) in enumerate(self._choices, 1):
            yield f'[seladd text="{entry.text()[language]}" target=*answer{number}]'
        yield "[select]\n"
        for number, (_, script) in enumerate(self._choices, 1):
            yield from (f"*answer{number}|", script.text()[language], "[next target=*joined]\n")
        yield from ("*joined|", self._after.text()[language])

    def _open_route(self, entry):
        entry.arguments(options=PRICES)
        if self._choices or len(self._routes) == 2:
            raise entry.error("a scenario has at most two routes, and they come before its choice")
        self._begin_route(entry)

    def _begin_route(self, entry):
        self._current = Script(self._speakers)
        self._routes.append((entry, self._current))
        if self.replayed:
            self._current.tag(entry, f"@replayflag label={self.label}")

    def _open_choice(self, entry):
        entry.arguments("POINTS")
        if not self._routes or self._after or len(self._choices) == 3:
            raise entry.error("a scenario has one choice of at most three answers, between its opening and 'after'")
        if any(mark in line for line in entry.text().values() for mark in '"[]{}'):
            raise entry.error("an answer cannot hold straight quotes, brackets or the player's name")
        self._current = Script(self._speakers, Stage.after([script for _, script in self._routes]))
        self._choices.append((entry, self._current))

    def _open_after(self, entry):
        if not self._choices or self._after:
            raise entry.error("'after' follows the last answer of a choice, once")
        self._current = self._after = Script(self._speakers, Stage.after([script for _, script in self._choices]))


def _route_record(entry, script):
    record = {"script": script.text(), "storyPoints": entry.amount("affection"), "missionPoints": entry.amount("trust")}
    return record | ({"description": entry.text()} if entry.keyword == "route" else {})
