"""The checks of content/catalogue/ name the line at fault."""

import tempfile
import unittest
from pathlib import Path
from unittest import mock

from builder.content import Content
from builder.errors import ContentError
from builder.steps import catalogue


class CatalogueTest(unittest.TestCase):
    def test_faults_are_reported_with_their_line(self):
        cases = [
            ("presents", '"title": {"ja": "梨", "en": "A pear", "de": ""}', "the text lacks de, fr"),
            ("presents", '"picture": "item_pear.png"', "item_pear.png is not in atlas/"),
            ("voices", '"character": "chara_09"', "no character chara_09"),
            ("tips", '"characters": ["chara_01", "all"]', "no character all"),
        ]
        for name, field, complaint in cases:
            with self.subTest(field), tempfile.TemporaryDirectory() as folder:
                Path(folder, "cast.json").write_text('{"characters": [{"id": "chara_01"}]}', encoding="utf-8")
                Path(folder, "goods.json").write_text(f'{{"{name}": [\n{{"id": "pear",\n{field}}}]}}', encoding="utf-8")
                content = Content()
                content.put("bundles/banner01/item_pear.png", b"")
                with mock.patch.object(catalogue, "FOLDER", Path(folder)):
                    with self.assertRaisesRegex(ContentError, f"goods.json:3: error: {complaint}"):
                        catalogue.build(content)
                        catalogue.check(content)

    def test_every_character_is_welcome_where_the_screens_read_it_so(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "goods.json").write_text('{"characters": [{"id": "chara_01"}], "gachas": '
                                                  '[{"id": "box", "characters": ["all", "chara_01"]}]}',
                                                  encoding="utf-8")
            with mock.patch.object(catalogue, "FOLDER", Path(folder)):
                catalogue.check(Content())
