"""Reads every story file into the server's catalogue and the built-in scripts."""

from ..sources import files_under
from .scenario import PRICES, Scenario
from .source import read_entries
from .staging import Speaker

ENDING_STAGES = {"happy": 100, "normal": 200}


class Library:
    def __init__(self, folder):
        self.catalogue = {"stories": [], "events": [], "sideStories": []}
        self.speakers = {}
        self.scenarios = {}  # All of them, by name.
        self.built_in = []
        self.pictures = []  # (entry, name) of the pictures that the catalogue names.
        for path in files_under(folder, "*.story"):
            self._read(path)

    def _read(self, path):
        self._event = self._story = self._stage = self._scenario = None
        for entry in read_entries(path):
            if entry.keyword in self._HEADINGS:
                self._close_scenario()
                self._HEADINGS[entry.keyword](self, entry)
            else:
                _inside(entry, self._scenario, "a scenario").add(entry)
        self._close_scenario()

    def _open_scenario(self, entry, name, records=None, character=None, **fields):
        if name in self.scenarios:
            raise entry.error(f"there is already a scenario {name}")
        self._scenario = self.scenarios[name] = Scenario(entry, name, self.speakers, character)
        self._records, self._fields = records, fields

    def _close_scenario(self):
        if self._scenario:
            self._scenario.close()
            if self._records is not None:
                self._records.append(self._scenario.record() | self._fields)
        self._scenario = None

    def _picture(self, entry, name):
        self.pictures.append((entry, name))
        return f"{name}.png"

    def _optional_picture(self, entry):
        return {"picture": self._picture(entry, entry.option("picture"))} if entry.option("picture") else {}

    def _character(self, entry, word, *others):
        residents = [speaker.character for speaker in self.speakers.values() if speaker.character]
        return entry.choose(word, [*residents, *others], "character")

    def _speaker_heading(self, entry):
        (name,) = entry.arguments("NAME", options=["character"])
        self.speakers[name] = Speaker(name, entry.text(), entry.option("character"))

    def _event_heading(self, entry):
        (name,) = entry.arguments("ID", flags=["running"], options=["days", "rejoin"])
        self._event = {
            "id": name, "title": entry.text(), "running": "running" in entry.words, "playDays": entry.amount("days"),
            "rejoinGems": entry.amount("rejoin"), "routes": [], "rewards": [],
            "pictures": [self._picture(entry, f"{name}_{use}") for use in ("list", "main", "banner")]}
        self.catalogue["events"].append(self._event)

    def _description_heading(self, entry):
        _inside(entry, self._event, "an event")["description"] = entry.text()

    def _reward_heading(self, entry):
        ending, present = entry.arguments("ENDING", "PRESENT", options=["picture", "within"])
        route = _inside(entry, self._event and self._story, "an event's story")["id"]
        self._event["rewards"].append({
            "id": f"{route}_{entry.choose(ending, ENDING_STAGES, 'ending')}_{present}", "route": route, "ending": ending,
            "present": present, **self._optional_picture(entry),
            **({"withinDays": entry.amount("within")} if entry.option("within") else {})})

    def _story_heading(self, entry):
        name, character = entry.arguments("ID", "CHARACTER", options=["picture"])
        # An event's screens number a route by its resident, the prologue's too.
        self._story_character = self._character(entry, character, *([] if self._event else ["common"]))
        self._story, self._stage = {"id": name, "title": entry.text(), "stages": []}, None
        if self._event:
            self._event["routes"].append(self._story)
            self._story.update(characters=[character], **self._optional_picture(entry))
        else:
            self.catalogue["stories"].append(self._story)
            self._story.update(character=character)

    def _open_stage(self, entry, name, number, **fields):
        self._stage = {"id": name, "stage": number, "title": entry.text(), "scenarios": [], **fields}
        _inside(entry, self._story, "a story")["stages"].append(self._stage)

    def _stage_heading(self, entry):
        number, name = entry.arguments("NUMBER", "ID")
        self._open_stage(entry, name, entry.number(number))

    def _scenario_heading(self, entry):
        (name,) = entry.arguments("ID", flags=["replay", "shipped"], options=["tickets", *PRICES])
        records = _inside(entry, self._stage, "a stage")["scenarios"]
        self._open_scenario(entry, name, records, self._story_character, tickets=entry.amount("tickets"))

    def _ending_heading(self, entry):
        kind, name = entry.arguments("KIND", "ID", flags=["replay"], options=["picture", *PRICES])
        number = ENDING_STAGES[entry.choose(kind, ENDING_STAGES, "ending")]
        self._open_stage(entry, f"{name}_stage", number, present=f"clear_{kind}", **self._optional_picture(entry))
        self._open_scenario(entry, name, self._stage["scenarios"], self._story_character)

    def _side_heading(self, entry):
        name, category, characters = entry.arguments("ID", "CATEGORY", "CHARACTERS", flags=["free", "shipped"], options=["picture"])
        self._open_scenario(entry, name, self.catalogue["sideStories"], category=category, free="free" in entry.words,
                            characters=[self._character(entry, word, "all") for word in characters.split(",")],
                            **self._optional_picture(entry))

    def _script_heading(self, entry):
        self._open_scenario(entry, *entry.arguments("NAME"))
        self.built_in.append(self._scenario)

    _HEADINGS = {
        "speaker": _speaker_heading,
        "event": _event_heading,
        "description": _description_heading,
        "reward": _reward_heading,
        "story": _story_heading,
        "stage": _stage_heading,
        "scenario": _scenario_heading,
        "ending": _ending_heading,
        "side": _side_heading,
        "script": _script_heading,
    }


def _inside(entry, parent, description):
    if not parent:
        raise entry.error(f"'{entry.keyword}' belongs inside {description}")
    return parent
