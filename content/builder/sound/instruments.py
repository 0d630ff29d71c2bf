"""The instruments, each a sum of partials under an envelope."""

from dataclasses import dataclass

import numpy as np

from .samples import RATE, faded, phase_of, timeline


@dataclass(frozen=True)
class Instrument:
    partials: tuple  # (frequency ratio, strength) pairs
    attack: float
    release: float
    decay: float = 0  # Per second; the upper partials die faster.
    vibrato: float = 0
    detune: float = 0  # Sounds every partial twice, this far apart.
    pan: float = 0.5

    def play(self, pitch, seconds):
        """The stereo samples of one note, its release included."""
        time = timeline(seconds + self.release)
        frequency = 440 * 2 ** ((pitch - 69) / 12)
        phase = phase_of(frequency * (1 + self.vibrato * np.minimum(time * 2, 1) * np.sin(2 * np.pi * 5.2 * time)))
        tunings = (1 - self.detune, 1 + self.detune) if self.detune else (1,)
        wave = np.zeros(len(time))
        for ratio, strength in self.partials:
            if frequency * ratio < RATE * 0.3:
                tone = sum(np.sin(np.float32(phase * ratio * tuning)) * 0.5 ** index for index, tuning in enumerate(tunings))
                wave += strength * np.exp(-time * self.decay * ratio ** 0.7) * tone
        wave *= np.exp(-3 * np.maximum(time - seconds, 0) / self.release)
        return np.outer(faded(wave, self.attack, self.release / 2), np.sqrt([1 - self.pan, self.pan]))


def _harmonics(*strengths):
    return tuple(enumerate(strengths, 1))


INSTRUMENTS = {
    "piano": Instrument(_harmonics(0.7, 0.34, 0.16, 0.1, 0.05, 0.03, 0.015), 0.005, 0.6, decay=1.1, detune=0.0005),
    "harp": Instrument(_harmonics(1, 0.36, 0.16, 0.06, 0.03), 0.004, 1.2, decay=2.2, pan=0.3),
    "guitar": Instrument(_harmonics(0.8, 0.55, 0.3, 0.12, 0.1, 0.05), 0.004, 0.35, decay=3, pan=0.32),
    "pizzicato": Instrument(_harmonics(1, 0.5, 0.28, 0.12, 0.05), 0.006, 0.2, decay=8, pan=0.35),
    "bass": Instrument(_harmonics(1, 0.45, 0.16, 0.05), 0.012, 0.2, decay=1.5),
    "musicbox": Instrument(((1, 1), (2, 0.14), (4, 0.1), (6.27, 0.03)), 0.002, 1.6, decay=1.9, pan=0.6),
    "marimba": Instrument(((1, 1), (4, 0.25), (9.9, 0.04)), 0.002, 0.3, decay=7, pan=0.58),
    "bell": Instrument(((1, 1), (2.01, 0.5), (2.76, 0.35), (5.4, 0.16)), 0.001, 1.4, decay=2.4, detune=0.001),
    "flute": Instrument(_harmonics(0.7, 0.2, 0.08, 0.02), 0.06, 0.18, decay=0.15, vibrato=0.004, pan=0.58),
    "clarinet": Instrument(_harmonics(0.6, 0.04, 0.28, 0.03, 0.09), 0.03, 0.1, decay=0.2, vibrato=0.001, pan=0.6),
    "strings": Instrument(_harmonics(0.4, 0.22, 0.12, 0.07, 0.04, 0.02), 0.5, 0.9, vibrato=0.002, detune=0.002, pan=0.62),
}
