"""The layering checker finds each kind of fault, and passes a tree that has none."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import check_layers  # noqa: E402


def make_tree(folder, files):
    for name, text in files.items():
        path = Path(folder, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


CLEAN = {
    "src/engine/base/log.h": "#pragma once\n#include <fmt/core.h>\n#include <string>\n",
    "src/engine/video/ffmpeg.h": "#pragma once\n#include <libavcodec/avcodec.h>\n",
    "src/engine/video/movie.cpp": '#include "engine/video/ffmpeg.h"\n',
    "src/core/links.h": '#pragma once\n#include "engine/base/log.h"\n',
    "src/core/links.cpp": '#include "core/links.h"\n// #include "app/screens.h" is only a comment\n',
    "src/common/look.h": '#pragma once\n#include "core/links.h"\n',
    "src/story/common/album.h": '#pragma once\n#include "common/look.h"\n',
    "src/economy/gacha/gacha_layout.cpp": '#include "common/look.h"\n',
    "src/app/screens.cpp": '#include "economy/gacha/gacha_layout.h"\n',
    "src/economy/gacha/gacha_layout.h": "#pragma once\n",
    "server/api/handlers.cpp": '#include "server/api/handlers.h"\n#include <nlohmann/json.hpp>\n',
    "server/api/handlers.h": "#pragma once\n",
}


class CheckLayersTest(unittest.TestCase):
    def findings(self, extra, units=False):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(folder, {**CLEAN, **extra})
            return check_layers.check(Path(folder), check_layers.unit_of if units else check_layers.file_of)

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.findings({}), [])

    def test_each_fault_is_named_at_its_file(self):
        cases = [
            ({"src/core/links.cpp": '#include "ui/kit/kit.h"\n', "src/ui/kit/kit.h": "#pragma once\n"},
             'src/core/links.cpp: includes "ui/kit/kit.h", up to ui/'),
            ({"src/engine/base/log.cpp": '#include "core/links.h"\n'},
             'src/engine/base/log.cpp: includes "core/links.h", up to core/'),
            ({"src/economy/gacha/gacha_layout.cpp": '#include "story/common/album.h"\n'},
             'src/economy/gacha/gacha_layout.cpp: includes "story/common/album.h", sideways into story/'),
            ({"src/core/links.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
             "src/core/links.h: a third-party header <nlohmann/json.hpp> in a header that other folders include"),
            ({"src/engine/base/clock.cpp": '#include "engine/video/ffmpeg.h"\n'},
             "src/engine/video/ffmpeg.h: a third-party header <libavcodec/avcodec.h> in a header that other folders"
             " include"),
            ({"server/api/handlers.cpp": '#include "core/links.h"\n'},
             'server/api/handlers.cpp: includes "core/links.h" of src/: the server shares no code with the game'),
            ({"src/core/links.cpp": '#include "core/link.h"\n'},
             'src/core/links.cpp: includes "core/link.h", which is no file of src/'),
            ({"src/core/a.h": '#pragma once\n#include "core/b.h"\n', "src/core/b.h": '#pragma once\n#include "core/a.h"\n'},
             "a circle of includes among: core/a.h, core/b.h"),
        ]
        for files, finding in cases:
            with self.subTest(finding):
                self.assertEqual(self.findings(files), [finding])

    def test_units_find_two_files_that_use_each_other(self):
        files = {
            "src/core/a.h": "#pragma once\n",
            "src/core/a.cpp": '#include "core/b.h"\n',
            "src/core/b.h": "#pragma once\n",
            "src/core/b.cpp": '#include "core/a.h"\n',
        }
        self.assertEqual(self.findings(files), [])
        self.assertEqual(self.findings(files, units=True), ["a circle of includes among: core/a, core/b"])


if __name__ == "__main__":
    unittest.main()
