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
        cases = {
            '"title": {"ja": "梨", "en": "A pear", "de": ""}': "the text lacks de, fr",
            '"picture": "item_pear.png"': "item_pear.png is not in atlas/",
        }
        for field, complaint in cases.items():
            with self.subTest(field), tempfile.TemporaryDirectory() as folder:
                Path(folder, "goods.json").write_text(f'{{"presents": [\n{{"id": "pear",\n{field}}}]}}', encoding="utf-8")
                content = Content()
                content.put("bundles/banner01/item_pear.png", b"")
                with mock.patch.object(catalogue, "FOLDER", Path(folder)):
                    with self.assertRaisesRegex(ContentError, f"goods.json:3: error: {complaint}"):
                        catalogue.build(content)
                        catalogue.check(content)
