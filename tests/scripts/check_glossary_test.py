"""The glossary checker finds a refused word in each kind of text, and only where its row refuses it."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import check_glossary  # noqa: E402

GLOSSARY = """# Glossary

## Japanese

| thing | write | never | where |
|---|---|---|---|
| choosing a resident | ルート選択 | ストーリー選択 | everywhere |
| the lantern festival | 湖の灯籠祭 | 灯籠祭 | everywhere |

## German

| thing | write | never | where |
|---|---|---|---|
| the stress check | Stresscheck | Stresstest / Check-up | everywhere |
| the story page | Story | Geschichte | labels |
| the time left | 5 Std. 07 Min. | T. | everywhere |
| the mini games | Minispiele | Spiele | labels |
| other games to try | Weitere Spiele | | |

## French

| thing | write | never | where |
|---|---|---|---|
| choosing a resident | Routes | Choix d’histoire | everywhere |
| the stress check's categories | Causes du stress | A : causes du stress | everywhere |
| the three dots of a line that trails off | … | ... | all texts |
"""


def findings(files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in {"docs/glossary.md": GLOSSARY, **files}.items():
            path = Path(folder, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text if isinstance(text, str) else json.dumps(text, ensure_ascii=False), encoding="utf-8")
        return check_glossary.check(Path(folder), Path(folder, "docs/glossary.md"))


def system_text(de):
    return {"etc": {"entry": {"ja": {"title": "", "text": ""}, "en": {"title": "", "text": ""},
                              "de": de, "fr": {"title": "", "text": ""}}}}


class CheckGlossaryTest(unittest.TestCase):
    def test_finds_a_refused_word_in_captions_system_texts_translations_and_the_catalogue(self):
        cases = {
            "src/account/bars/page_plates.cpp":
                'constexpr Caption k{"ストレスチェック", "Stress check", "Stresstest", "Test de stress"};\n',
            "src/story/home/my_page_layout.cpp":
                '{"StressCheckTop", "monitor_heart", {"チェック", "Check-up", "Check-up", "Bilan"}},\n',
            "src/story/events/event_texts.cpp":
                'constexpr Caption k{"{name}の話", "{name}", "{name}: Stresstest", "{name}"};\n',
            "content/resources/Json/SystemText.json": system_text({"title": "Was ist der Stresstest?", "text": ""}),
            "content/resources/Json/Translations.json": {"lines": [{"ja": "x", "en": "x", "de": "Restzeit: 7 T.",
                                                                    "fr": "x"}]},
            "content/catalogue/banners.json": {"banners": [{"ja": "", "en": "", "de": "", "fr": "Choix d'histoire"}]},
            "content/catalogue/notices.json": {"notices": [{"title": {"ja": "ストーリー選択へ", "en": "", "de": "",
                                                                      "fr": ""}}]},
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.assertEqual(len(findings({name: text})), 1, name)

    def test_a_word_refused_in_labels_may_stand_in_a_sentence(self):
        source = ('constexpr Caption kA{"物語", "Story", "Geschichte", "Histoire"};\n'
                  'constexpr Caption kB{"終わり", "The end", "Diese Geschichte ist zu Ende.", "Fin."};\n'
                  'constexpr Caption kC{"a", "b", "Zur Geschichte", "d"};\n')
        found = findings({"src/story/main/story_layout.cpp": source})
        self.assertEqual(len(found), 2)
        self.assertTrue(all("Zu Ende" not in line for line in found))

    def test_words_match_whole_and_the_tools_are_left_alone(self):
        self.assertEqual(findings({
            "src/features/a.cpp": 'constexpr Caption k{"a", "b", "Stresstests sind TEuer", "d"};\n',
            "src/tools/editor_layout.cpp": 'constexpr Caption k{"a", "b", "Stresstest", "d"};\n',
        }), [])

    def test_story_lines_are_held_only_to_the_rows_for_all_texts(self):
        story = ("scenario s_1\n  一\n  One\n  Eins\n  Un\n"
                 "Ren\n  ……\n  Well... no.\n  Test... nein.\n  Eh bien... non.\n"
                 "me\n  ああ\n  Ah.\n  Ach.\n  Ah…\n")
        found = findings({"content/stories/main/1_ren.story": story})
        self.assertEqual(len(found), 1)
        self.assertIn("1_ren.story:7: fr", found[0])

    def test_dots_match_inside_a_word_and_a_space_matches_one_that_does_not_break(self):
        source = ('constexpr Caption kA{"a", "b", "c", "Tu peux... le relire"};\n'
                  'constexpr Caption kB{"a", "b", "c", "A\u00a0: causes du stress"};\n'
                  'constexpr Caption kC{"a", "b", "c", "Tu peux… le relire"};\n')
        self.assertEqual(len(findings({"src/story/main/story_layout.cpp": source})), 2)

    def test_a_refused_word_inside_a_written_name_is_no_finding(self):
        source = ('constexpr Caption kA{"湖の灯籠祭", "b", "Weitere\\nSpiele", "d"};\n'
                  'constexpr Caption kB{"灯籠祭、開催中", "b", "Spiele", "d"};\n')
        found = findings({"src/story/main/story_layout.cpp": source})
        self.assertEqual([line.split(": ", 1)[1][:2] for line in found], ["ja", "de"])
        self.assertTrue(all(":2:" in line for line in found))

    def test_the_project_glossary_refuses_three_dots_in_english_german_and_french_but_not_japanese_dots(self):
        glossary = Path(__file__).resolve().parents[2] / "docs/glossary.md"
        story = ("scenario s_1\n  一\n  One\n  Eins\n  Un\n"
                 "Ren\n  ……そう。\n  Well... no.\n  Na... nein.\n  Eh bien... non.\n"
                 "me\n  ……ああ\n  Ah… yes.\n  Ach… ja.\n  Ah… oui.\n")
        caption = 'constexpr Caption k{"……待って", "Wait... here", "Warte... hier", "Attends… ici"};\n'
        with tempfile.TemporaryDirectory() as folder:
            for name, text in {"content/stories/main/1_ren.story": story,
                               "src/story/main/story_layout.cpp": caption}.items():
                Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, name).write_text(text, encoding="utf-8")
            found = check_glossary.check(Path(folder), glossary)
        places = sorted(line.split(": ", 1)[0].rsplit("/", 1)[-1] + " " + line.split(": ", 1)[1][:2] for line in found
                        if "..." in line)
        self.assertEqual(places, ["1_ren.story:7 de", "1_ren.story:7 en", "1_ren.story:7 fr",
                                  "story_layout.cpp:1 de", "story_layout.cpp:1 en"])

    def test_a_row_with_an_unknown_place_is_an_error(self):
        with self.assertRaises(ValueError):
            findings({"docs/glossary.md": GLOSSARY.replace("| labels |", "| menus |")})


if __name__ == "__main__":
    unittest.main()
