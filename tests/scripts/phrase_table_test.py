"""The phrase table is made from the model's weights as they stand, and a model that it cannot read stops the build."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import phrase_table  # noqa: E402


class PhraseTable(unittest.TestCase):
    def make(self, model):
        folder = Path(tempfile.mkdtemp())
        (folder / "ja.js").write_text(
            '"use strict";\nexports.model = void 0;\nexports.model = ' + model + ";\n//# sourceMappingURL=ja.js.map\n",
            encoding="utf-8",
        )
        phrase_table.main(folder / "ja.js", folder / "table.cpp")
        return (folder / "table.cpp").read_text(encoding="utf-8")

    def test_each_weight_becomes_a_row(self):
        table = self.make('{"UW3": {"。": 7331, "の": -12}, "BW2": {"こと": 40}, "TW4": {"ところ": 9}}')
        self.assertIn('{"UW3", U"\\U00003002", 7331},', table)
        self.assertIn('{"UW3", U"\\U0000306E", -12},', table)
        self.assertIn('{"BW2", U"\\U00003053\\U00003068", 40},', table)
        self.assertIn('{"TW4", U"\\U00003068\\U00003053\\U0000308D", 9},', table)

    def test_a_model_it_cannot_read_is_refused(self):
        for model in ('{"XW1": {"a": 1}}', '{"BW1": {"abc": 1}}', '{"UW1": {"a": 0.5}}', "[1, 2]"):
            with self.subTest(model=model), self.assertRaises(ValueError):
                self.make(model)


if __name__ == "__main__":
    unittest.main()
