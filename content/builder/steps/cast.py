"""The characters of the stage: their bodies, face parts, templates, sheets and the two tables that name them."""

from typing import Callable, NamedTuple

from ..figures import face, templates
from ..figures.face import EXPRESSIONS
from ..figures.person import DRESSES, read_cast
from ..figures.templates import BLANK, BODY_BOX, FACE_BOX
from ..svg import Drawing

DIRECTION = "正面"
TYPE_B_LAYERS = [f"layer{number:02}" for number in range(1, 6)]


class FacePart(NamedTuple):
    name: str
    component: str
    word: str  # in the name of its face-setting file
    draw: Callable
    states: tuple

    def suffix(self, expression, state):
        return f"{self.name}-{expression.name}{self.states.index(state)}"

    def table(self, prefix):
        return [{"List": [f"{prefix}_{self.suffix(expression, state)}" for state in self.states]} for expression in EXPRESSIONS]


FACE_PARTS = (
    FacePart("eye", "MoveEye", "目", face.eyes, face.EYE_STATES),
    FacePart("eyebrow", "ChangeEyebrow", "眉", face.eyebrows, face.EYE_STATES),
    FacePart("mouse", "MoveMouse", "口", face.mouth, face.MOUTH_STATES),
    FacePart("chin", "ChangeChin", "顎", face.chin, face.MOUTH_STATES),
)


def build(content):
    table = []
    for person in read_cast():
        looks = _put_minor(content, person) if person.common_type else _put_resident(content, person)
        table += [f"charaname\t{person.name}"] + [f"dress\t{DRESSES[dress]}\t{DIRECTION}\t{files}" for dress, files in looks]
    content.put("resources/chara/chara_info.txt", "\n".join(table) + "\n")
    content.put("resources/config/face_info.txt", _face_words())
    _put_shared(content)


def _face_words():
    """A blank must end a value that a TAB follows. The blushes come last, so that they win within one tag."""
    lines = [f"{expression.word}\tface={number} \tcheek=0" for number, expression in enumerate(EXPRESSIONS)]
    smile = EXPRESSIONS.index(face.BY_NAME["smile"])
    return "\n".join(lines + ["照\tcheek=1", f"照笑\tface={smile} \tcheek=1"]) + "\n"


def _blank():
    return Drawing.parse('<svg viewBox="0 0 2 2"/>', __file__).png()


def _put_shared(content):
    content.put(f"resources/{BLANK}.png", _blank())
    content.put(f"resources/FaceParts/{BLANK}.png", _blank())
    # A body that is a plain picture has its face painted on, so the face that goes with it is empty.
    empty = {part.name: {"type": part.component, f"_{part.name}List": [{"List": [BLANK] * len(part.states)}] * len(EXPRESSIONS)}
             for part in FACE_PARTS}
    for template in (templates.body("common", BLANK, 0), templates.render_face("common_face", BLANK, empty),
                     templates.common_type_body("common_typeA", ["kao"]), templates.common_type_body("common_typeB", TYPE_B_LAYERS)):
        _put_template(content, template)


def _put_template(content, template):
    file = f"{template['name']}.object"
    content.put(f"resources/chara/{file}", template)
    return file


def _face_sprite(person, drawing):
    return person.drawing(FACE_BOX, person.feature(drawing)).png()


def _put_resident(content, person):
    """Yields each dress with its fields of the cast table."""
    sprites = {part.suffix(expression, state): _face_sprite(person, part.draw(person.look, expression, state))
               for part in FACE_PARTS for expression in EXPRESSIONS for state in set(part.states)}
    prefix = f"FaceParts/{person.prefix}"
    for suffix, sprite in (sprites | {"blush": _face_sprite(person, person.part("blush"))}).items():
        content.put(f"resources/{prefix}_{suffix}.png", sprite)
    for number, dress in enumerate(person.dresses, 1):
        name = f"{person.prefix}{number}"
        content.put(f"resources/chara/{name}_body.png", person.drawing(BODY_BOX, person.body(dress)).png())
        if person.look.get("faceSettings") == dress:
            stem = f"{person.prefix}_front_{dress}"
            face_name, components = f"{stem}_face", _put_face_settings(content, stem, sprites)
        else:
            face_name = f"{name}_face"
            components = {part.name: {"type": part.component, f"_{part.name}List": part.table(prefix)} for part in FACE_PARTS}
        body_file = _put_template(content, templates.body(name, f"chara/{name}_body", person.look["drop"]))
        face_file = _put_template(content, templates.render_face(face_name, f"{prefix}_blush", components))
        yield dress, f'file="{body_file}"\tface="{face_file}"'


def _put_face_settings(content, stem, sprites):
    """Puts an atlas and its face-setting files, and gives components that hold the same names in case the files are gone."""
    atlas = f"Atlas/{stem}_Atlas"
    content.put(f"resources/{atlas}.atlas/{BLANK}.png", _blank())
    for suffix, sprite in sprites.items():
        content.put(f"resources/{atlas}.atlas/{stem}_{suffix}.png", sprite)
    for part in FACE_PARTS:
        rows = [[expression.name] + [part.suffix(expression, state) for state in part.states] for expression in EXPRESSIONS]
        content.put(f"streaming/{stem}_{part.word}_FaceSetting.csv", _csv(rows))
    return {part.name: {"type": part.component, "spriteatlas": atlas, f"_{part.name}List2": part.table(stem)} for part in FACE_PARTS}


def _put_minor(content, person):
    """Type A has one layer for the whole face, type B one for each part."""
    layers = [FACE_PARTS] if person.common_type == "A" else [[part] for part in FACE_PARTS]
    rows = [[f"{person.prefix}_{expression.name}{number}" for number in range(1, len(layers) + 1)] for expression in EXPRESSIONS]
    for expression, row in zip(EXPRESSIONS, rows):
        for name, layer in zip(row, layers):
            drawing = "".join(part.draw(person.look, expression, part.states[0]) for part in layer)
            content.put(f"resources/FaceParts/{name}.png", _face_sprite(person, drawing))
    template, folder = f"common_type{person.common_type}", "base" if person.common_type == "A" else "charaimage"
    for dress in person.dresses:
        picture = f"{person.prefix}_{dress}"
        content.put(f"resources/{folder}/{picture}.png", person.drawing(BODY_BOX, person.body(dress)).png())
        content.put(f"resources/characsv/{template}_{person.name}_{DRESSES[dress]}_{DIRECTION}.csv", _csv([picture, *row] for row in rows))
        yield dress, f'file="{template}.object"'


def _csv(rows):
    return "".join(",".join(row) + "\n" for row in rows)
