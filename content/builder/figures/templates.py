"""The object templates of the stage's characters; docs/formats.md lists their keys."""

from .face import EXPRESSIONS

# Rectangles in a figure's own coordinates. The body goes on below the stage's edge, for characters who rise.
BODY_BOX = (-320, -240, 640, 1280)
FACE_BOX = (-100, -75, 200, 200)
EYE_LEVEL = 295  # above the stage's centre
COMMON_TYPE_DROP = 40
BLANK = "alphaOnly"
EXPRESSION_NAMES = [expression.name for expression in EXPRESSIONS]


def body(name, sprite, drop):
    """A body that shows a render face."""
    return _body(name, sprite, drop, _node("face", [{"type": "RawImage"}, {"type": "charatest"}]))


def common_type_body(name, layers):
    """A body whose picture and face layers come from a character's sheet."""
    overlay = {"type": "ChangeEXTRAParts", "parentObj": "base", "parts2": [""] * len(EXPRESSIONS), "NoneSprite": BLANK}
    layer = _node("layer", [], [_node(layer, [_image(BLANK), overlay]) for layer in layers])
    return _body(name, BLANK, COMMON_TYPE_DROP, _node("face", [_face_root("BaseChild")], [layer]))


def render_face(name, blush, components):
    """A face that a camera draws. `components` gives each moving part's component by its object's name."""
    links = {"eyebrow": {"_moveeye": "Canvas/chara/base/face/layer/eye"}}
    layer = _node("layer", [], [_node(part, [_image(BLANK), component | links.get(part, {})])
                                for part, component in components.items()])
    cheek = _node("cheek", [_image(BLANK), {"type": "ChangeCheek", "_base": True, "cheek_00": BLANK, "cheek_01": blush}])
    base = _node("base", [], [cheek, _node("face", [_face_root("Render")], [layer])])
    camera = _node("Camera", [{"type": "Camera", "canvas": "Canvas"}, {"type": "CharacterRenderer"}])
    canvas = _node("Canvas", [{"type": "Canvas"}], [_node("chara", [], [base])])
    return _node(name, [{"type": "GroupAlpha"}], [camera, canvas])


def _body(name, sprite, drop, face):
    face["position"] = [0, _middle(BODY_BOX) - _middle(FACE_BOX)]
    base = _node("base", [_image(sprite)], [face], BODY_BOX) | {"position": [0, EYE_LEVEL - drop - _middle(BODY_BOX)]}
    return _node(name, [{"type": "GroupAlpha"}], [base], BODY_BOX)


def _face_root(kind):
    return {"type": "ChangeFace", "faceType": kind, "face": EXPRESSION_NAMES}


def _image(sprite):
    return {"type": "Image", "sprite": sprite}


def _middle(box):
    return box[1] + box[3] // 2


def _node(name, components, children=(), box=FACE_BOX):
    return {"name": name, "size": list(box[2:]), "components": components, "children": list(children)}
