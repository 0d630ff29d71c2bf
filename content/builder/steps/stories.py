"""content/stories/ becomes the server's stories, the built-in scripts, the replay lists and the macro file."""

import functools
import re

from ..sources import LANGUAGES, ROOT, read_text
from ..stories.checks import Checker
from ..stories.library import Library

FOLDER = ROOT / "stories"
MACROS = FOLDER / "macro.txt"


@functools.cache
def _library():
    return Library(FOLDER)


def build(content):
    put_library(content, _library())
    content.put("resources/macro.txt", MACROS)


def check(content):
    Checker(_library(), content, re.findall(r"\[macro name=(\w+)", read_text(MACROS))).run()


def put_library(content, library):
    content.put("server/catalogue/stories.json", library.catalogue)
    for scenario in library.built_in:
        _put_script(content, scenario, "", "")
    replays = [scenario for scenario in library.scenarios.values() if scenario.replayed]
    for scenario in replays:
        _put_script(content, scenario, f"{scenario.label}\n", "[stillreplayend]\n[replayend]\n")
    for speaker in library.speakers.values():
        if speaker.character:
            _put_replay_list(content, speaker, [scenario for scenario in replays if scenario.character == speaker.character])


def _put_script(content, scenario, opening, closing):
    for language, text in scenario.whole_text().items():
        content.put(f"resources/scenario/{scenario.name}.txt", opening + text + closing, language)


def _put_replay_list(content, speaker, scenarios):
    for language in LANGUAGES:
        lines = ["; script,title,label"]
        for scenario in scenarios:
            title = scenario.entry.text()[language]
            if "," in title:
                raise scenario.entry.error("the title of a replay cannot hold a comma")
            lines.append(f"{scenario.name}_{language},{title},{scenario.label}")
        content.put(f"resources/replay/{speaker.prefix}.txt", "\n".join(lines) + "\n", language)
