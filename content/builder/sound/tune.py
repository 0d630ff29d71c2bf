"""Reads .tune files, whose notation docs/content.md describes."""

import re
from dataclasses import dataclass, field

from ..errors import ContentError

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10), "m7": (0, 3, 10), "maj7": (0, 4, 11), "sus4": (0, 5, 7)}
HIGHEST_ROOT = STEPS["G"]  # Higher roots drop an octave, which keeps an accompaniment in one register.


@dataclass
class Tune:
    tempo: float = 100
    beats: float = 4
    peak: float = 0.6
    loops: bool = True
    length: float = 0
    notes: list = field(default_factory=list)  # (instrument, pitch, first beat, beats, volume)


def parse(text, path, instruments):
    reader = _Reader(instruments)
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.startswith(";"):
            try:
                reader.read(*line.split())
            except (ValueError, TypeError) as error:
                raise ContentError(str(error), path, number) from None
    if not reader.tune.notes:
        raise ContentError("the tune has no notes", path)
    return reader.tune


class _Reader:
    def __init__(self, instruments):
        self.tune = Tune()
        self._instruments = instruments
        self._chords = []
        self._next_beat = {}

    def read(self, keyword, *words):
        if keyword in ("tempo", "beats", "peak") and len(words) == 1:
            setattr(self.tune, keyword, float(words[0]))
        elif keyword == "once":
            self.tune.loops = False
        elif keyword == "chords":
            self._chords += [_chord(word) for word in words if word != "|"]
        elif keyword == "melody":
            self._melody(*words)
        elif keyword == "figure":
            self._figure(*words)
        else:
            raise ValueError(f"cannot understand {keyword}")

    def _melody(self, instrument, volume, *words):
        for bar in " ".join(words).split("|"):
            start = self._next_beat.get(instrument, 0)
            self._bar(instrument, volume, bar.split(), start, _pitch)
            self._next_beat[instrument] = start + self.tune.beats

    def _figure(self, instrument, volume, octave, *words):
        for bar, chord in enumerate(self._chords):
            self._bar(instrument, volume, words, bar * self.tune.beats,
                      lambda degree: _chord_tone(chord, int(degree), int(octave)))

    def _bar(self, instrument, volume, words, start, pitch_of):
        if instrument not in self._instruments:
            raise ValueError(f"there is no instrument {instrument}")
        beat = 0
        for word in words:
            names, _, length = word.partition(":")
            length = float(length or 1)
            if names != "-":
                self.tune.notes += [(instrument, pitch_of(name), start + beat, length, float(volume))
                                    for name in names.split("+")]
            beat += length
        if abs(beat - self.tune.beats) > 1e-6:
            raise ValueError(f"the bar '{' '.join(words)}' has {beat:g} beats, not {self.tune.beats:g}")
        self.tune.length = max(self.tune.length, start + self.tune.beats)


def _root_and_rest(word):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", word)
    if not match:
        raise ValueError(f"{word} does not begin with a note")
    return STEPS[match[1]] + ACCIDENTALS[match[2]], match[3]


def _pitch(word):
    step, octave = _root_and_rest(word)
    return 12 * (int(octave) + 1) + step


def _chord(word):
    root, kind = _root_and_rest(word)
    if kind not in CHORDS:
        raise ValueError(f"there is no chord {word}")
    return [root - (12 if root > HIGHEST_ROOT else 0) + interval for interval in CHORDS[kind]]


def _chord_tone(chord, degree, octave):
    octaves_up, index = divmod(degree - 1, len(chord))
    return 12 * (octave + 1 + octaves_up) + chord[index]
