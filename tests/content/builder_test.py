"""The content builder, on small sources of its own."""

import io
import json
import os
import tempfile
import unittest
import zipfile
from pathlib import Path
from unittest import mock

import numpy as np
from PIL import Image

from builder import packing
from builder.content import Content
from builder.errors import ContentError
from builder.output import OutputFolder
from builder.recipe import Recipe, as_recipe, cached, run_tool
from builder.sound import murmur, music, tune
from builder.sound.instruments import INSTRUMENTS
from builder.sound.samples import RATE
from builder.steps import numerals
from builder.svg import Drawing
from builder.typesetting import typeset

calls = []


def shout(data):
    calls.append(data)
    return data.upper()


def members(recipe):
    with zipfile.ZipFile(io.BytesIO(recipe.bytes())) as file:
        return {name: file.read(name).decode() for name in file.namelist()}


def decode(sound):
    return np.frombuffer(run_tool(["ffmpeg", "-i", "-", "-ac", "1", "-f", "f32le", "-"], sound), "<f4")


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))

    def update(self, files, sources="sources"):
        with OutputFolder(self.folder / "out") as output:
            return output.update({name: as_recipe(value) for name, value in files.items()}, sources)

    def test_writes_only_changes_and_removes_stale_files(self):
        self.update({"a": "1", "b": "2", "old/c": "3", "lost": "4"})
        (self.folder / "out/lost").unlink()
        self.assertEqual(self.update({"a": "1", "b": "changed", "lost": "4"}), 2)
        self.assertEqual((self.folder / "out/b").read_text(), "changed")
        self.assertFalse((self.folder / "out/old").exists())

    def test_a_failed_build_leaves_nothing_trusted_that_it_replaced(self):
        self.update({"a": "1"})
        with self.assertRaises(ContentError):
            self.update({"a": "2", "b": Recipe("key", lambda: run_tool(["false"]))}, "edited")
        with OutputFolder(self.folder / "out") as output:
            self.assertFalse(output.is_current("sources") or output.is_current("edited"))
        self.update({"a": "1"})
        self.assertEqual((self.folder / "out/a").read_text(), "1")

    def test_slow_work_is_done_once_for_each_input(self):
        results = [cached(shout, as_recipe(text)).bytes() for text in ("a", "a", "b")]
        self.assertEqual((results, calls), ([b"A", b"A", b"B"], [b"a", b"b"]))

    def test_shipped_lists_name_only_shipped_bundles_and_languages_stay_apart(self):
        content = Content()
        content.put("bundles/bg00/house.jpg", "house")
        content.put("bundles/banner01/gem@2x.png", "Juwel", "de")
        content.put("atlas/interface/sign.png", "sign")
        content.put("atlas/interface/sign.png", "Schild", "de")
        files = packing.lay_out(content)

        def listed(folder):
            return json.loads(members(files[f"{folder}/assetbundlelist_android"])["AssetBundleList.json"])["list"]

        self.assertEqual(listed("streaming"), [])
        self.assertEqual(listed("server/assets"), [{"fileName": "banner01_de", "category": "banner"}])
        self.assertEqual(members(files["streaming/bg00_android"]), {"house.jpg": "house"})
        self.assertIn("server/assets/de/banner01_de_android", files)
        self.assertIn("Assets/banner01_de/gem.png",
                      members(files["server/assets/banner_assetbundlemanifestlist_android"])["banner01_de.txt"])
        self.assertEqual([members(files[f"streaming/spriteatlas_{code}"])["UISpriteAtlas.atlas/sign.png"]
                          for code in ("de", "fr")], ["Schild", "sign"])

    def test_an_included_drawing_keeps_its_own_paints_layers_and_time(self):
        (self.folder / "lamp.svg").write_text('''<svg viewBox="0 0 3 1">
            <linearGradient id="paint"><stop stop-color="#FFFFFF"/></linearGradient>
            <rect width="3" height="1" fill="url(#paint)"/>
            <rect x="1" width="1" height="1" fill="#FFFF00" data-when="night" data-fixed=""/>
            <rect x="2" width="1" height="1" fill="#FF0000" data-when="day"/></svg>''')
        scene = Drawing.parse('''<svg viewBox="0 0 3 1"><linearGradient id="paint"><stop stop-color="#00FF00"/></linearGradient>
            <image href="lamp.svg" data-time="night"/></svg>''', self.folder / "scene.svg")
        wall, lamp, hidden = Image.open(io.BytesIO(scene.png().bytes())).convert("RGB").getdata()
        self.assertGreater(wall[2], wall[1])
        self.assertEqual((lamp, hidden), ((255, 255, 0), wall))

    def test_faults_name_their_file_and_line(self):
        def drawing(second_line):
            return Drawing.parse(f'<svg viewBox="0 0 1 1">\n{second_line}</svg>', "source")

        cases = {
            "mismatched tag": lambda: drawing("<g>"),
            "no drawing gone.svg": lambda: drawing('<image href="gone.svg"/>'),
            "no data-fr": lambda: drawing('<text data-de="Ja">Yes</text>').in_language("fr"),
            "has 2 beats, not 3": lambda: tune.parse("beats 3\nmelody harp 1 C4 D4", "source", INSTRUMENTS),
            "no instrument kazoo": lambda: tune.parse("beats 1\nmelody kazoo 1 C4", "source", INSTRUMENTS),
        }
        for message, fault in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ContentError, f"^source:2: error: .*{message}"):
                fault()

    def test_a_loop_carries_its_last_note_over_the_seam_without_clipping(self):
        samples = decode(music.render(tune.parse("tempo 60\nbeats 3\nmelody flute 9 -:2 A4", "source", INSTRUMENTS)))
        self.assertGreater(samples[:RATE // 20].std(), 0.05)
        self.assertLess(np.abs(samples).max(), 1)

    def test_the_date_card_sets_the_day_as_close_after_the_month_as_its_digits_stand(self):
        def margins(recipe):
            opaque = np.asarray(Image.open(io.BytesIO(recipe.bytes())).convert("RGBA"))[:, :, 3].max(axis=0) > 0
            columns = np.flatnonzero(opaque)
            return columns[0], len(opaque) - 1 - columns[-1]

        for month in (8, 12):
            with self.subTest(month=month):
                _, after_slash = margins(numerals._month(month))
                one_left, one_right = margins(numerals._lettered("1"))
                four_left, _ = margins(numerals._lettered("4"))
                self.assertLessEqual(after_slash + one_left, one_right + four_left + 4)

    def test_each_language_gets_its_own_quotes_and_blanks(self):
        cases = [
            ("en", 'He said "Hi." It\'s late...', "He said “Hi.” It’s late..."),
            ("fr", "« Tu viens ? » Non !", "«\u00a0Tu viens\u00a0?\u00a0» Non\u00a0!"),
            ("fr", "…Tu viens ?\n« …Non. » Voilà… rien.", "…\u00a0Tu viens\u00a0?\n«\u00a0…\u00a0Non.\u00a0» Voilà… rien."),
            ("de", "…Na gut.", "…Na gut."),
        ]
        for language, typed, shown in cases:
            with self.subTest(typed):
                self.assertEqual(typeset(typed, language), shown)

    def test_lips_move_for_as_long_as_the_voice_and_end_closed(self):
        speaker = {"pitch": 120, "pace": 5, "lilt": 2, "brightness": 1, "breath": 0.01, "tremor": 0}
        lips = murmur.lip_track(speaker, 6, "seed").decode().split(",")
        self.assertAlmostEqual(len(lips), len(decode(murmur.render(speaker, 6, "seed"))) / RATE * 60, delta=3)
        self.assertEqual((set(lips), lips[-1]), ({"0", "1", "2"}, "0"))
