"""Turns stage directions and texts into the engine's script language, for all languages at once."""

from dataclasses import dataclass, replace

from ..sources import LANGUAGES

TIMES = {"day": "昼", "evening": "夕", "night": "夜", "dawn": "早朝（明け方）", "midnight": "深夜（消灯）"}
DRESSES = {"everyday": "私服", "festive": "正装"}
FACES = {"calm": "通常", "smile": "笑", "troubled": "困", "surprised": "驚", "angry": "怒", "sad": "悲",
         "blush": "通常 照", "shy": "照笑"}
ICONS = ("heart", "note", "sweat", "surprise")
PLAYER_PLATE = dict.fromkeys(LANGUAGES, "player_firstname")
WINDOW_CAPACITY = {"ja": 60, "en": 130, "de": 130, "fr": 130}
LONGEST_VOICE = 8
CHARACTERS_PER_VOICE_STEP = 7
SOMEBODY = "somebody"


@dataclass(frozen=True)
class Speaker:
    name: str
    plate: dict
    character: str  # The server's id; minor characters have none, and only one dress.

    @property
    def prefix(self):
        return self.name.lower()


@dataclass(frozen=True)
class Stage:
    """What a script has on show at some point."""

    standing: object = None
    dress: str = "everyday"
    still: bool = False

    @staticmethod
    def after(scripts):
        """The stage where branches meet. When they leave different people standing, the next speaker clears it."""
        last = scripts[-1].stage
        agreed = all(script.stage.standing == last.standing for script in scripts)
        return last if agreed else replace(last, standing=SOMEBODY)


class Script:
    """A run of script lines. Whoever speaks is brought to the centre of the stage and given a voice."""

    def __init__(self, speakers, stage=Stage()):
        self.stage = stage
        self.tags = []  # (entry, line) of every tag, command and label, for the checks.
        self._speakers = speakers
        self._lines = {language: [] for language in LANGUAGES}

    def text(self):
        return {language: "\n".join(lines) for language, lines in self._lines.items()}

    def add(self, entry):
        if entry.head[0] in "[@*":
            self.tag(entry, entry.head, entry.text() if "{text}" in entry.head else None)
        elif entry.keyword in self._DIRECTIONS:
            if entry.translations:
                raise entry.error(f"{entry.keyword} takes no text")
            self._DIRECTIONS[entry.keyword](self, entry)
        else:
            self._say(entry)

    def tag(self, entry, line, text=None):
        self.tags.append((entry, line))
        for language, lines in self._lines.items():
            lines.append(line.replace("{language}", language).replace("{text}", text[language] if text else ""))

    def _place(self, entry):
        place, time = entry.arguments("PLACE", "TIME", options=["rule"])
        rule = entry.option("rule")
        if rule:
            self.tag(entry, "[begintrans]")
        self._clear(entry)
        self.tag(entry, f"[{place} {TIMES[entry.choose(time, TIMES, 'time')]}]")
        if rule:
            self.tag(entry, f"[endtrans universal rule={rule} time=900]")

    def _still(self, entry):
        (name,) = entry.arguments("NAME")
        self._clear(entry)
        self.tag(entry, "[ev hide]" if name == "off" else f"[ev file={name} time=1000]")
        self.stage = replace(self.stage, still=name != "off")

    def _play(self, entry, tag):
        (name,) = entry.arguments("NAME")
        self.tag(entry, f"[{tag} stop time=800]" if name == "off" else f"[{tag} file={name}]")

    def _dress(self, entry):
        (dress,) = entry.arguments("DRESS")
        self.stage = replace(self.stage, dress=entry.choose(dress, DRESSES, "dress"))

    def _clear(self, entry):
        if self.stage.standing:
            self.tag(entry, "[charaimage hide time=200]")
            self.stage = replace(self.stage, standing=None)

    _DIRECTIONS = {
        "place": _place,
        "still": _still,
        "music": lambda self, entry: self._play(entry, "bgm"),
        "sound": lambda self, entry: self._play(entry, "se"),
        "ambience": lambda self, entry: self._play(entry, "lse"),
        "dress": _dress,
        "exit": _clear,
        "preview": lambda self, entry: self.tag(entry, "[peepend]"),
    }

    def _say(self, entry):
        entry.choose(entry.keyword, ["-", "me", *self._speakers, *self._DIRECTIONS], "character or direction")
        speaker = self._speakers.get(entry.keyword)
        cutins = [word for word in entry.words if word.startswith("cutin_")]
        entry.arguments(flags=[*ICONS, *cutins, *([*FACES, "unstaged"] if speaker else [])])
        icons = [word for word in entry.words if word in ICONS]
        text = _window_text(entry)

        if speaker and not self.stage.still and "unstaged" not in entry.words:
            self._bring_on(entry, speaker)
        for name in cutins[:1]:
            self.tag(entry, f"[cutin file={name} time=300]")
        for name in icons[:1]:
            self.tag(entry, f"[icon show file={name} xpos=190 ypos=400 startypos=360 time=250]")
        if speaker:
            length = min(LONGEST_VOICE, 1 + len(text["ja"]) // CHARACTERS_PER_VOICE_STEP)
            self.tag(entry, f"[{speaker.name} voice={speaker.prefix}_{length:02}]")
        self._block(speaker.plate if speaker else PLAYER_PLATE if entry.keyword == "me" else None, text)
        if icons:
            self.tag(entry, "[icon hide time=120]")
        if cutins:
            self.tag(entry, "[cutin hide time=150]")
            self.tag(entry, "[wait time=150]")  # Or the end of the fade would take the next cut-in with it.

    def _bring_on(self, entry, speaker):
        face = next((FACES[word] for word in entry.words if word in FACES), None)
        dress = DRESSES[self.stage.dress if speaker.character else "everyday"]
        if self.stage.standing != (speaker.name, dress):
            self._clear(entry)
            self.tag(entry, f"[{speaker.name} {dress} 正面 中 {face or FACES['calm']} time=300]")
            self.stage = replace(self.stage, standing=(speaker.name, dress))
        elif face:
            self.tag(entry, f"[{speaker.name} {face}]")

    def _block(self, plate, text):
        for language, lines in self._lines.items():
            if plate:
                lines.append(f"【{plate[language]}】")
            lines += [text[language].replace("{name}", "[主人公]"), ""]


def _window_text(entry):
    text = entry.text()
    for language, line in text.items():
        if len(line) > WINDOW_CAPACITY[language]:
            raise entry.error(f"the {language} text has {len(line)} characters; the window holds {WINDOW_CAPACITY[language]}")
        if line[0] in ";*#@【" or any(mark in line.replace("{name}", "") for mark in "[]{}"):
            raise entry.error(f"the {language} text would be read as markup")
    return text
