"""The sound effects that are noises rather than notes."""

import random

import numpy as np

from .samples import encode, faded, mix_into, noise, phase_of, timeline


def render(name):
    make, peak = EFFECTS[name]
    return encode(make(), peak)


def _track(seconds, *placed):
    track = np.zeros_like(timeline(seconds))
    for start, samples in placed:
        mix_into(track, samples, start)
    return track


def _burst(seconds, low, high, seed=0, rise=0.002):
    return faded(noise(seconds, low, high, seed) * np.exp(-5 * timeline(seconds) / seconds), rise, 0.01)


def _glide(seconds, start, end):
    time = timeline(seconds)
    return np.sin(phase_of(np.geomspace(start, end, len(time)))) * np.sin(np.pi * time / seconds) ** 2


def _door():
    creak = sum(_glide(0.5, 230 * harmonic, 330 * harmonic) / harmonic for harmonic in range(1, 7))
    creak *= 0.6 + 0.4 * np.sin(2 * np.pi * 31 * timeline(0.5))
    return _track(1.3, (0, _burst(0.05, 1200, 4000) * 0.3), (0.09, _burst(0.06, 700, 2500) * 0.4), (0.2, creak * 0.14),
                  (0.8, _burst(0.35, 60, 260)), (0.83, _burst(0.05, 900, 3000) * 0.35))


def _paper():
    strokes = ((0, 0.2, 0.5), (0.14, 0.12, 0.8), (0.3, 0.35, 1), (0.5, 0.1, 0.4))
    return _track(0.75, *((start, _burst(seconds, 1400, 6500, seed, rise=seconds / 3) * strength)
                          for seed, (start, seconds, strength) in enumerate(strokes)))


def _steps():
    heels = [(0.42 * step, _burst(0.14, 80, 380 + 70 * (step % 2), step)) for step in range(5)]
    soles = [(0.42 * step + 0.06, _burst(0.1, 700, 2800, step, rise=0.01) * 0.2) for step in range(5)]
    return _track(2, *heels, *soles)


def _birds():
    chance, seconds = random.Random(3), 12
    chirps = []
    for call in range(10):
        start, pitch, slide = call * 1.2 + chance.uniform(0, 0.6), chance.uniform(2300, 3900), chance.choice((0.7, 1.3))
        length, strength = chance.uniform(0.05, 0.13), chance.uniform(0.3, 1)
        chirps += [(start + index * length * 1.4, _glide(length, pitch, pitch * slide * chance.uniform(0.95, 1.05)) * strength)
                   for index in range(chance.randint(2, 6))]
    return _track(seconds, *chirps) + noise(seconds, 150, 900, 1) * 0.025


def _rain():
    chance, seconds = random.Random(5), 8
    drops = [(chance.uniform(0, seconds), _burst(0.02, 1200, chance.uniform(2000, 6000), seed) * chance.uniform(0.4, 2.5))
             for seed in range(500)]
    return _track(seconds, *drops) + noise(seconds, 500, 5000, 1) * 0.6 + noise(seconds, 90, 500, 2) * 0.4


EFFECTS = {
    "se_door": (_door, 0.6),
    "se_paper": (_paper, 0.35),
    "se_steps": (_steps, 0.5),
    "se_birds": (_birds, 0.2),
    "se_rain": (_rain, 0.3),
}
