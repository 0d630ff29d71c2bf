"""Plays a tune into a sound file."""

import functools
import random

import numpy as np

from .instruments import INSTRUMENTS
from .samples import RATE, encode, in_a_hall, mix_into

HALL_SECONDS = 2.2
ROOM_SECONDS = 0.35


def render(tune):
    beat = 60 / tune.tempo
    echo = HALL_SECONDS if tune.loops else ROOM_SECONDS
    tail = 0 if tune.loops else echo + max(INSTRUMENTS[note[0]].release for note in tune.notes)
    track = np.zeros((round((tune.length * beat + tail) * RATE), 2))
    play = functools.cache(lambda instrument, pitch, beats: INSTRUMENTS[instrument].play(pitch, beats * beat))
    touch = random.Random(0)
    for instrument, pitch, start, beats, volume in tune.notes:
        accent = 1 if start % tune.beats == 0 else touch.uniform(0.75, 0.95)
        mix_into(track, play(instrument, pitch, beats) * volume * accent, start * beat + touch.uniform(0, 0.008))
    return encode(in_a_hall(track, echo, 0.4 if tune.loops else 0.2), tune.peak)
