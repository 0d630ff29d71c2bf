"""Wordless voices: hummed syllables at a speaker's pitch, and the lip tracks that go with them."""

import random

import numpy as np

from .samples import RATE, encode, faded, noise, phase_of, timeline

HUM = (250, 1000, 2200)
VOWELS = ((700, 1150, 2500), (480, 1700, 2450), (460, 850, 2500), (340, 950, 2300), (560, 1350, 2450))
FORMANT_WIDTHS = (110, 140, 200)
FORMANT_STRENGTHS = (1, 0.45, 0.14)
HIGHEST_FREQUENCY = 3400
SMOOTHING = np.hanning(25) / np.hanning(25).sum()
LIP_RATE = 60
PEAK = 0.45


def render(speaker, syllables, seed):
    return encode(_speak(speaker, syllables, seed), PEAK)


def lip_track(speaker, syllables, seed):
    """Sixty values a second: 0 closed, 1 half open, 2 open."""
    samples = _speak(speaker, syllables, seed)
    frames = samples[:len(samples) - len(samples) % (RATE // LIP_RATE)].reshape(-1, RATE // LIP_RATE)
    loudness = np.convolve(frames.std(axis=1), np.ones(3) / 3, "same")
    return ",".join(map(str, np.digitize(loudness / loudness.max(), (0.38, 0.68)))).encode()


def _speak(speaker, syllables, seed):
    moments, loudness, semitones, formants = zip(*_phrase(speaker, syllables, random.Random(seed)))
    time = timeline(moments[-1])

    def curve(values):
        milliseconds = np.arange(-20, moments[-1] * 1000 + 20) / 1000
        return np.interp(time, milliseconds, np.convolve(np.interp(milliseconds, moments, values), SMOOTHING, "same"))

    pitch = speaker["pitch"] * 2 ** (curve(semitones) / 12) * (1 + speaker["tremor"] * np.sin(2 * np.pi * 5.5 * time))
    # Single precision makes the sum of the harmonics several times faster.
    pitch, phase = np.float32([pitch, phase_of(pitch) % (2 * np.pi)])
    resonances = np.float32([curve(track) * speaker["brightness"] for track in zip(*formants)])
    voice = sum(_gain(pitch * harmonic, resonances) * np.sin(phase * harmonic + harmonic ** 2) / harmonic ** 0.9
                for harmonic in range(1, HIGHEST_FREQUENCY // speaker["pitch"]))
    breath = noise(moments[-1], 500, 2400, 0) * speaker["breath"]
    return faded((voice + breath) * curve(loudness), 0.02, 0.05)


def _gain(frequency, resonances):
    peaks = zip(resonances, FORMANT_WIDTHS, FORMANT_STRENGTHS)
    chest = 0.4 / (1 + (frequency / 300) ** 4)
    return chest + sum(strength / (1 + ((frequency - centre) / width) ** 2) for centre, width, strength in peaks)


def _phrase(speaker, syllables, chance):
    """Yields (seconds, loudness, semitones, formants) at the turning points of a phrase that sinks as speech does."""
    now = 0.02
    yield 0, 0, 0, HUM
    for index in range(syllables):
        last = index == syllables - 1
        pauses = last or index % 5 == 3
        length = chance.uniform(0.8, 1.25) * (1.8 if pauses else 1) / speaker["pace"]
        tone = speaker["lilt"] * (chance.uniform(-0.6, 0.8) + 0.4 - 0.8 * index / syllables)
        bend = speaker["lilt"] * (chance.choice((-0.9, -0.6, 0.9)) if last else chance.uniform(-0.2, 0.2))
        vowel, strength = chance.choice(VOWELS), chance.uniform(0.75, 1)
        yield now, 0.2, tone, HUM
        yield now + 0.3 * length, strength, tone + 0.4, vowel
        yield now + 0.7 * length, strength * 0.85, tone + bend / 2, vowel
        now += length
        if pauses:
            yield now, 0, tone + bend, HUM
            now += 0.1
            yield now, 0, tone + bend, HUM
            now += 0.03
