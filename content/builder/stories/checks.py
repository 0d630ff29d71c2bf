"""Verifies that every picture, sound, label, script and tag that a story names exists."""

import re

TAGS = ("stillreplayend replayend movie name_edit peepend route_select aicatch clearvoice datecutin routechange messageoff "
        "messageon autoon autooff enterlock enterunlock textmode font cacheclear begintrans endtrans seladd mapinit mapset "
        "mapselect select next env allimage charaimage se lse bgm ev ef cutin bg icon wait").split()
TAG_NAME = re.compile(r"\[([^ =\]]+)")

# What a line may name: (kind, how the name is written, the resource folder, the bundle category).
ASSETS = (
    ("background", r"^\[bg .*\bfile=(?!color,)([\w.]+)", "bg", "bg"),
    ("still", r"(?:^\[ev .*\bfile|\bevfile)=(\w+)", "cg", "cg"),
    ("cut-in", r"^\[cutin .*\bfile=(?!color,)(\w+)", "cutin", "cg"),
    ("icon", r"^\[icon .*\bfile=(\w+)", "icon", None),
    ("rule", r"\brule=(\w+)", "", None),
    ("music", r"^\[bgm .*\bfile=(\w+)", "bgm", "bgm"),
    ("sound", r"^\[l?se .*\bfile=(\w+)", "se", "se"),
    ("voice", r"voice=(\w+)", "voice", "voice"),
)
SCRIPT = re.compile(r"(?:^\[next file|\bstorage|\bscenario)=(\w+)_\{language\}")
TARGET = re.compile(r"\btarget=(\*\w+)")


class Checker:
    def __init__(self, library, content, macros):
        self._library, self._content = library, content
        self._tags = {*TAGS, *macros, *library.speakers}
        self._scripts = {scenario.name for scenario in library.built_in}
        self._names = {}

    def run(self):
        for scenario in self._library.scenarios.values():
            self._check_scenario(scenario)
        for entry, name in self._library.pictures:
            _require(entry, "picture", name, self._content.names("bundles/banner"))

    def _check_scenario(self, scenario):
        shipped = "shipped" in scenario.entry.words
        tags = [tag for script in scenario.scripts for tag in script.tags]
        labels = {line.split("|")[0] for _, line in tags if line.startswith("*")}
        where = " that ships with the application" if shipped else ""
        for entry, line in tags:
            for name in TAG_NAME.findall(line):
                if name not in self._tags:
                    _require(entry, "place", f"bg_{name}", self._available("bg", "bg", shipped), where)
            for kind, pattern, folder, category in ASSETS:
                for name in re.findall(pattern, line):
                    _require(entry, kind, name, self._available(folder, category, shipped), where)
            for name in TARGET.findall(line):
                _require(entry, "label", name, labels)
            for name in SCRIPT.findall(line):
                _require(entry, "script", name, self._scripts)

    def _available(self, folder, category, shipped):
        prefixes = (f"resources/{folder}/" if folder else "resources/",)
        if category:
            prefixes += (f"bundles/{category}00/",) if shipped else tuple(f"bundles/{category}{digit}" for digit in range(10))
        if prefixes not in self._names:
            self._names[prefixes] = self._content.names(*prefixes)
        return self._names[prefixes]


def _require(entry, kind, name, available, where=""):
    if name not in available:
        raise entry.error(f"there is no {kind} '{name}'{where}")
