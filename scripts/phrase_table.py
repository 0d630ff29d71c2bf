"""Writes the Japanese phrase model's weights as a C++ table for the engine's line breaking.

The model is a JavaScript module that sets `exports.model` to an object: for each kind of feature (its name, such as
"UW3" or "BW2"), the characters it sees and their weight.

    phrase_table.py MODEL.js OUT.cpp
"""

import json
import re
import sys


def read_model(path):
    with open(path, encoding="utf-8") as file:
        source = file.read()
    found = re.search(r"exports\.model\s*=\s*(\{.*\})\s*;", source, re.DOTALL)
    if not found:
        raise ValueError(f"{path} does not set exports.model")
    model = json.loads(found.group(1))
    for kind, weights in model.items():
        if not re.fullmatch(r"[UBT]W[1-6]", kind):
            raise ValueError(f"{path} has a feature of an unknown kind: {kind}")
        for characters, weight in weights.items():
            if not isinstance(weight, int) or len(characters) != "UBT".index(kind[0]) + 1:
                raise ValueError(f"{path}: {kind} {characters!r} {weight!r} is not a weight of that kind")
    return model


def cpp_string(text):
    return 'U"' + "".join(f"\\U{ord(c):08X}" for c in text) + '"'


def main(model_path, out_path):
    model = read_model(model_path)
    rows = [
        f"    {{\"{kind}\", {cpp_string(characters)}, {weight}}},"
        for kind, weights in sorted(model.items())
        for characters, weight in sorted(weights.items())
    ]
    text = "\n".join(
        [
            "// Made by scripts/phrase_table.py from the Japanese phrase model when the game is built.",
            '#include "engine/text/phrase_model.h"',
            "",
            "namespace orchard::typography {",
            "namespace {",
            "",
            "constexpr PhraseWeight kWeights[] = {",
            *rows,
            "};",
            "",
            "}  // namespace",
            "",
            "std::span<const PhraseWeight> PhraseWeights() { return kWeights; }",
            "",
            "}  // namespace orchard::typography",
            "",
        ]
    )
    with open(out_path, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(sys.argv[1], sys.argv[2])
    except (OSError, ValueError) as error:
        sys.exit(f"phrase_table.py: {error}")
