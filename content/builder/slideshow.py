"""A movie of pictures that drift and dissolve into one another."""

import io
import tempfile
from pathlib import Path

from PIL import Image

from .recipe import run_tool

SIZE = (432, 768)
FRAME_RATE = 24
DISSOLVE_FRAMES = 12
ZOOM = 0.06


def render(slides, music):
    """An MP4 file of (picture, seconds) pairs over a sound file."""
    with tempfile.TemporaryDirectory() as folder:
        video, sound, movie = (Path(folder) / name for name in ("video.rgb", "sound.ogg", "movie.mp4"))
        with video.open("wb") as file:
            file.writelines(frame.tobytes() for frame in _frames(slides))
        sound.write_bytes(music)
        run_tool(["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*SIZE),
                  "-r", str(FRAME_RATE), "-i", video, "-i", sound, "-c:v", "libx264", "-preset", "veryfast", "-crf", "23",
                  "-threads", "1", "-pix_fmt", "yuv420p", "-c:a", "aac", "-fflags", "+bitexact", "-flags", "+bitexact", movie])
        return movie.read_bytes()


def _frames(slides):
    black = Image.new("RGB", SIZE)
    frame = black
    for data, seconds in slides:
        picture, previous, count = Image.open(io.BytesIO(data)), frame, round(seconds * FRAME_RATE)
        for index in range(count):
            frame = _zoomed(picture, ZOOM * (1 - index / count))
            yield Image.blend(previous, frame, index / DISSOLVE_FRAMES) if index < DISSOLVE_FRAMES else frame
    for index in range(1, DISSOLVE_FRAMES + 1):
        yield Image.blend(frame, black, index / DISSOLVE_FRAMES)


def _zoomed(picture, amount):
    across, down = picture.width * amount / 2, picture.height * amount / 2
    return picture.resize(SIZE, Image.BILINEAR, (across, down, picture.width - across, picture.height - down))
