"""The stills of content/stills/ with their thumbnails, and the cards and ending pictures of the story screens.

A still has two symbols: the attributes of "pose" say who is shown and how, and "scene" draws that figure.
"""

from ..figures import parts
from ..figures.person import read_cast, residents
from ..markup import error_at
from ..sources import ROOT, files_under
from ..svg import Drawing

FOLDER = ROOT / "stills"
STILL_BOX = (0, 0, 720, 1280)
THUMBNAIL_BOX, THUMBNAIL_WIDTH = (0, 100, 720, 960), 300
ENDING_BOX, ENDING_WIDTH = (0, 90, 720, 600), 540
CARD_BOX = (0, 0, 640, 280)


def build(content):
    shared = parts.read_symbols(*files_under(FOLDER / "parts", "*.svg"))
    stills = {path.stem: _still(path, shared) for path in sorted(FOLDER.glob("*.svg"))}
    for name, still in stills.items():
        content.put(f"resources/cg/{name}.jpg", still.jpeg())  # The scenario engine's own gallery reads no bundles.
        content.put(f"resources/cg/th{name[2:]}.jpg", still.crop(*THUMBNAIL_BOX).jpeg(THUMBNAIL_WIDTH))
    for number, person in enumerate(residents(), 1):
        if still := stills.get(f"cg_{person.prefix}"):
            content.put(f"bundles/banner02/endcheck_c{number}.jpg", still.crop(*ENDING_BOX).jpeg(ENDING_WIDTH))
        poses = {"route": {}, "story": {"dress": "festive", "blush": True}}
        if f"cg_lantern_{person.prefix}" in stills:
            poses["lantern"] = {"dress": "festive"}
        for kind, pose in poses.items():
            card = _scene(person, shared, f"{kind}-card", CARD_BOX, pose)
            content.put(f"bundles/banner02/{kind}_{person.prefix}.jpg", card.jpeg())
    content.put("bundles/banner02/route_prologue.jpg", _prologue_card(shared).jpeg())


def _still(path, shared):
    symbols = shared | parts.read_symbols(path)
    pose = dict(symbols["pose"].attrib)
    person = next((person for person in read_cast() if person.prefix == pose["who"]), None)
    if not person:
        raise error_at(symbols["pose"], f"there is no character {pose['who']}")
    return _scene(person, symbols, "scene", STILL_BOX, pose, path)


def _scene(person, symbols, name, box, pose, path=FOLDER / "cards.svg"):
    values = person.look | {"figure": person.figure(**pose)}
    return person.drawing(box, parts.expand(symbols[name], person.symbols | symbols, values), path)


def _prologue_card(shared):
    """The residents in a row before the house, the middle ones in front."""
    people = residents()
    middle, step = (len(people) - 1) / 2, 560 / len(people)
    row = [(people[place].drawing((-320, -240, 640, 800), people[place].figure()), 208 + (place - middle) * step, 30, 224, 280)
           for place in sorted(range(len(people)), key=lambda place: -abs(place - middle))]
    return Drawing.compose(*CARD_BOX[2:], _scene(people[0], shared, "prologue-card", CARD_BOX, {}), *row)
