"""content/movie/: the opening movie, which arrives at the station, meets each resident and ends on the title."""

from string import Template

from .. import slideshow
from ..figures.person import residents
from ..figures.posing import with_people
from ..recipe import cached
from ..sound import music, tune
from ..sound.instruments import INSTRUMENTS
from ..sources import ROOT, read_text
from ..svg import Drawing

FOLDER = ROOT / "movie"


def build(content):
    path = FOLDER / "opening.tune"
    theme = tune.parse(read_text(path), path, INSTRUMENTS)
    bar = theme.beats * 60 / theme.tempo
    slides = [(Drawing.load(ROOT / "places/station.svg").at("dawn").jpeg(), bar)]
    slides += [(_introduction(person).jpeg(), bar) for person in residents()]
    slides += [(with_people(Drawing.load(FOLDER / "title.svg")).jpeg(), 2.5 * bar)]
    content.put("streaming/_jux_op.mp4", cached(slideshow.render, slides, cached(music.render, theme)))


def _introduction(person):
    path = FOLDER / "resident.svg"
    return with_people(Drawing.parse(Template(read_text(path)).substitute(person.look), path))
