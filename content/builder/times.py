"""The five times of day, as palettes that are computed from a drawing's daylight colours."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Time:
    suffix: str
    saturation: float
    shadow: tuple  # What black becomes.
    light: tuple  # What white becomes.

    def grade(self, colour):
        channels = [value / 255 for value in bytes.fromhex(colour[1:])]
        grey = 0.3 * channels[0] + 0.59 * channels[1] + 0.11 * channels[2]
        faded = [grey + (value - grey) * self.saturation for value in channels]
        graded = [low + (high - low) * value for low, high, value in zip(self.shadow, self.light, faded)]
        return "#" + bytes(round(value) for value in graded).hex().upper()


TIMES = {
    "day": Time("_a", 1.0, (0, 0, 0), (255, 255, 255)),
    "evening": Time("_b", 0.92, (28, 8, 44), (255, 204, 170)),
    "night": Time("_c", 0.62, (8, 11, 36), (104, 120, 184)),
    "dawn": Time("_d", 0.66, (40, 38, 82), (238, 212, 226)),
    "midnight": Time("_e", 0.45, (4, 6, 22), (62, 76, 128)),
}
