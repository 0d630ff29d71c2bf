"""content/places/: each drawing at five times of day, the stage table, and the screens' backdrops."""

from ..bundles import archive
from ..recipe import as_recipe
from ..sources import ROOT
from ..svg import Drawing
from ..times import TIMES

DOWNLOADED = ("lake",)  # The digest and the prologue visit the others.
MINI_GAME_PLACES = ("orchard", "kitchen", "library", "lake")
BACKDROP_SUFFIXES = {"day": "", "evening": "_evening", "night": "_night"}


def build(content):
    paths = sorted((ROOT / "places").glob("*.svg"))
    for path in paths:
        _put_place(content, path.stem, Drawing.load(path))
    table = {"stagedata": [{"stageName": path.stem, "fileName": f"bg_{path.stem}.jpg"} for path in paths]}
    content.put("resources/Json/stage.json", table)
    content.put("downloads/stagelist_android", archive({"stage.json": as_recipe(table)}))


def _put_place(content, place, drawing):
    bundle = "bg01" if place in DOWNLOADED else "bg00"
    pictures = {time: drawing.at(time).jpeg() for time in TIMES}
    content.put(f"bundles/{bundle}/bg_{place}.jpg", pictures["day"])
    for time, picture in pictures.items():
        content.put(f"bundles/{bundle}/bg_{place}{TIMES[time].suffix}.jpg", picture)
    if place in MINI_GAME_PLACES:
        content.put(f"bundles/ui01/minigame_place_{MINI_GAME_PLACES.index(place) + 1}.jpg", pictures["day"])
    for time, suffix in BACKDROP_SUFFIXES.items():
        content.put(f"resources/backdrop/{place}{suffix}.jpg", pictures[time])
