"""Arrays of samples: shaping, mixing and encoding them."""

import numpy as np

from ..recipe import run_tool

RATE = 44100


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(seconds, low, high, seed):
    """Noise between two frequencies, at unit power. Its end runs smoothly into its start."""
    length = round(seconds * RATE)
    frequencies = np.fft.rfftfreq(length, 1 / RATE) + 1e-6
    band = 1 / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).standard_normal(length)) * band, length)
    return samples / samples.std()


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def faded(samples, rise, fall):
    """Starts and ends at silence, so that nothing clicks."""
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(time / rise, 1) * np.minimum((time[-1] - time) / fall, 1)


def mix_into(track, samples, seconds):
    """What passes the end of the track continues at its start, as it must in a loop."""
    start = round(seconds * RATE) % len(track)
    while len(samples):
        count = min(len(samples), len(track) - start)
        track[start:start + count] += samples[:count]
        samples, start = samples[count:], 0


def in_a_hall(track, seconds, amount):
    """Adds reverberation to a stereo track. It wraps round like mix_into."""
    time = timeline(seconds)
    channels = []
    for side, dry in enumerate(track.T):
        echo = faded(noise(seconds, 180, 3800, side) * np.exp(-6 * time / seconds), 0.02, 0.02)
        echo /= np.sqrt(np.sum(echo ** 2))
        channels.append(dry + amount * np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(echo, len(dry)), len(dry)))
    return np.stack(channels, axis=1)


def encode(samples, peak):
    """An Ogg Vorbis file whose loudest sample is about the given peak."""
    data = (samples * (peak / np.abs(samples).max())).astype("<f4")
    return run_tool(["ffmpeg", "-v", "error", "-f", "f32le", "-ar", str(RATE), "-ac", str(data.ndim), "-i", "-",
                     "-c:a", "libvorbis", "-q:a", "4", "-fflags", "+bitexact", "-flags", "+bitexact", "-f", "ogg", "-"],
                    data.tobytes())
