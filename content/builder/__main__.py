"""The command: python3 -m builder OUTPUT_FOLDER, run in content/."""

import sys
from pathlib import Path

from .errors import ContentError
from .output import OutputFolder
from .sources import ROOT, fingerprint


def build(folder):
    with OutputFolder(folder) as output:
        sources = fingerprint(ROOT)
        if output.is_current(sources):
            return
        from . import packing, steps  # Importing the steps costs more than finding that nothing changed.

        files = packing.lay_out(steps.run_all())
        written = output.update(files, sources)
        print(f"content: {written} of {len(files)} files written")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m builder OUTPUT_FOLDER")
    try:
        build(Path(sys.argv[1]))
    except ContentError as error:
        sys.exit(str(error))


main()
