"""The story compiler on small sources, and the promises that the sample stories make to a player."""

import tempfile
import unittest
from pathlib import Path

from builder.content import Content
from builder.errors import ContentError
from builder.steps.stories import FOLDER
from builder.stories.checks import TAG_NAME, TAGS, Checker
from builder.stories.library import Library

TEXT = "  はい、{name}\n  Yes, {name}\n  Ja, {name}\n  Oui, {name} !\n"
PLAIN = "  はい\n  Yes\n  Ja\n  Oui\n"
CAST = f"speaker Ren character=chara_01\n{PLAIN}speaker Theo character=chara_03\n{PLAIN}"
OPENING = f"side test trade chara_01 shipped\n{PLAIN}"
ASSETS = ("bundles/bg00/bg_orchard.jpg", "bundles/bg01/bg_lake.jpg", "resources/voice/ren_01.ogg",
          "resources/voice/ren_02.ogg", "resources/voice/theo_01.ogg")
STORY_TICKETS = 5


def compile_side_story(body):
    """The catalogue record of a side story whose body begins on line 6 of test.story."""
    content = Content()
    for asset in ASSETS:
        content.put(asset, b"")
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "cast.story").write_text(CAST, encoding="utf-8")
        Path(folder, "test.story").write_text(OPENING + body, encoding="utf-8")
        library = Library(folder)
    Checker(library, content, ["curtain"]).run()
    return library.catalogue["sideStories"][0]


class Compiler(unittest.TestCase):
    def test_staging_is_shared_and_the_voice_stands_directly_above_the_speaker(self):
        script = compile_side_story(f"place orchard night\nRen smile\n{TEXT}Ren sad\n{PLAIN}")["routes"][0]["script"]
        self.assertEqual(script["fr"].split("\n"), [
            "[orchard 夜]", "[Ren 私服 正面 中 笑 time=300]", "[Ren voice=ren_02]", "【Oui】", "Oui, [主人公]\u00a0!", "",
            "[Ren 悲]", "[Ren voice=ren_01]", "【Oui】", "Oui", "", "[curtain]"])
        self.assertIn("[Ren voice=ren_02]\n【はい】\nはい、[主人公]\n\n", script["ja"])

    def test_a_speaker_is_brought_back_when_only_one_answer_left_him_standing(self):
        record = compile_side_story(
            f"Ren\n{PLAIN}choice 10\n{PLAIN}Theo\n{PLAIN}choice 5\n{PLAIN}Ren\n{PLAIN}after\nRen\n{PLAIN}")
        self.assertEqual([choice["points"] for choice in record["choices"]], [10, 5])
        self.assertTrue(record["choices"][1]["script"]["en"].startswith("[Ren voice="))
        self.assertTrue(record["after"]["en"].startswith("[charaimage hide time=200]\n[Ren 私服 正面"))

    def test_faults_are_reported_with_file_and_line(self):
        for body, line, message in [
            ("place moon day\n", 6, "no place 'bg_moon'"),
            ("place lake day\n", 6, "no place 'bg_lake' that ships"),
            ("place orchard noon\n", 6, "unknown time 'noon'"),
            ("\n# A remark.\nmusic bgm_99\n", 8, "no music 'bgm_99'"),
            ("sound se_gong\n", 6, "no sound 'se_gong'"),
            ("still cg_nobody\n", 6, "no still 'cg_nobody'"),
            ("*here|\n[next target=*there]\n", 7, "no label '*there'"),
            ("[next file=nowhere_{language}]\n", 6, "no script 'nowhere'"),
            (f"Rem\n{PLAIN}", 6, "unknown character or direction 'Rem'"),
            (f"-\n{PLAIN}event ev running days=1\n{PLAIN}story ev_prologue common\n{PLAIN}", 16,
             "unknown character 'common'"),
            (f"Ren smug\n{PLAIN}", 6, "unknown word 'smug'"),
            (f"Theo\n{TEXT}", 6, "no voice 'theo_02'"),
            ("Ren\n  はい\n  Yes\n  Ja\n", 6, "but has 3"),
            ("Ren\n  Yes\n  はい\n  Ja\n  Oui\n", 6, "ja translation is missing"),
            (f"-\n  はい\n  Yes\n  {'Ja ' * 60}\n  Oui\n", 6, "de text has 179 characters"),
            ("-\n  はい\n  *sigh*\n  Ja\n  Oui\n", 6, "read as markup"),
            (f"-\n{PLAIN}choice 5\n{PLAIN}", 11, "two or three answers"),
            (f"-\n{PLAIN}choice 5\n{TEXT}", 11, "the player's name"),
            (f"-\n{PLAIN}{OPENING}", 11, "already a scenario test"),
        ]:
            with self.subTest(message), self.assertRaises(ContentError) as caught:
                compile_side_story(body)
            self.assertIn(f"test.story:{line}: ", str(caught.exception))
            self.assertIn(message, str(caught.exception))


class SampleStories(unittest.TestCase):
    library = Library(FOLDER)

    def test_any_answers_reach_an_ending_on_the_first_tickets_and_the_best_reach_the_happy_one(self):
        for story in self.library.catalogue["stories"][2:]:
            with self.subTest(story["id"]):
                *chapters, happy, normal = [scenario for stage in story["stages"] for scenario in stage["scenarios"]]
                self.assertLessEqual(sum(scenario["tickets"] for scenario in chapters), STORY_TICKETS)
                for pick, ending in ((min, normal), (max, happy)):
                    affection = 0
                    for scenario in [*chapters, ending]:
                        self.assertGreaterEqual(affection, scenario["routes"][0]["storyPoints"], scenario["id"])
                        affection += pick((choice["points"] for choice in scenario.get("choices", [])), default=0)

    def test_every_tag_of_the_language_is_used(self):
        texts = [scenario.whole_text()["ja"] for scenario in self.library.scenarios.values()]
        used = set(TAG_NAME.findall("".join(texts) + (FOLDER / "macro.txt").read_text(encoding="utf-8")))
        self.assertEqual(set(TAGS) - used, {"replayend", "stillreplayend"})  # The step adds these to every replay.
