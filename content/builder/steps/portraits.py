"""The residents as the screens show them: whole figures and round icons."""

from ..figures.person import read_cast, residents

FIGURE_BOX = (-320, -240, 640, 1120)
ICON_BOX = (-170, -176, 340, 340)
ICON_SIZE = 192
HAND_ON_HEART = {"arm": "raised", "holds": "nothing"}

# The pictures of the interface bundle, by the pattern of their names.
POSES = {
    "home_{}": {},
    "home_{}_festive": {"dress": "festive"},
    "home_{}_blush": {"blush": True, **HAND_ON_HEART},
    "stand_{}": {"expression": "calm"},
    "minigame_{}_win": {"lids": 0, "opening": 14, "blush": True, **HAND_ON_HEART},
    "minigame_{}_draw": {"opening": 7},
    "minigame_{}_lose": {"expression": "troubled"},
}


def build(content):
    for person in read_cast():
        content.put(f"resources/portrait/{person.prefix}.png", _figure(person))
        content.put(f"resources/portrait/{person.prefix}_icon.png", _icon(person))
    for number, person in enumerate(residents(), 1):
        content.put(f"resources/portrait/{person.prefix}_festive.png", _figure(person, dress="festive"))
        content.put(f"atlas/interface/p32_character_icon_{number}.png", _icon(person))
        for pattern, pose in POSES.items():
            content.put(f"bundles/ui02/{pattern.format(person.prefix)}.png", _figure(person, **pose))


def _figure(person, **pose):
    return person.drawing(FIGURE_BOX, person.figure(**pose)).png()


def _icon(person):
    return person.drawing(ICON_BOX, person.part("icon", figure=person.figure())).png(ICON_SIZE)
