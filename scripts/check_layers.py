#!/usr/bin/env python3
"""Checks that the includes of src/ and server/ follow docs/architecture.md.

Fails, with one line a finding, on:
- an include in src/ that points up the list of layers (engine/ and platform/ thus include nothing of the game);
- an include from one screen folder into another of the same row: what they share stands in common/ below them;
- a third-party header in a header of src/ that files outside its own folder include;
- a file of server/ that includes src/;
- a circle of files that include each other.

With --units, a header and its .cpp count as one file for circles, which also finds two files that call each other.
"""

import re
import sys
from pathlib import Path

# Top to bottom. The screen folders share a row and include none of each other's files; what several of them use
# stands one row below, in common/.
LAYERS = [
    ["app"],
    ["account", "story", "economy", "features", "tools"],
    ["common"],
    ["scenario"],
    ["stage"],
    ["assets"],
    ["ui"],
    ["core"],
    ["platform"],
    ["engine"],
]
RANK = {folder: rank for rank, row in enumerate(LAYERS) for folder in row}

# The rows whose folders may not include each other.
SEPARATE_ROWS = (1,)

# Third-party headers that may stand in any header: the log's and the formatters' templates need fmt's types.
SHARED_THIRD_PARTY = ("fmt/",)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def is_standard(name):
    # The C++ standard headers have no extension and no folder; the C ones are reached as <cxxx>.
    return "." not in name and "/" not in name


def read_includes(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    # Leave out comments, so that an example in one is not read as an include.
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    text = re.sub(r"//[^\n]*", "", text)
    return [(kind == "<", name) for kind, name in INCLUDE.findall(text)]


def file_of(rel):
    return rel


def unit_of(rel):
    """With --units a header and its source are one node: `core/links.h` and `core/links.cpp` are `core/links`."""
    return str(Path(rel).with_suffix(""))


def find_circles(edges):
    """Strongly connected components of more than one node, by Tarjan's method, without recursion."""
    index, low, on_stack, stack, circles = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    circles.append(sorted(component))
    return circles


def check(root, node=file_of):
    findings = []
    src = root / "src"
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    includes = {p.relative_to(src).as_posix(): read_includes(p) for p in files}

    # Who includes each header of src/, for third-party headers that stay inside one folder.
    includers = {}
    for rel, names in includes.items():
        for system, name in names:
            if not system:
                includers.setdefault(name, set()).add(rel)

    def folder(rel):
        return str(Path(rel).parent)

    def private_to_folder(header, seen=()):
        """True when only files of the header's own folder include it, directly or through such headers."""
        for user in includers.get(header, ()):
            if folder(user) != folder(header):
                return False
            if user.endswith(".h") and user not in seen and not private_to_folder(user, (*seen, header)):
                return False
        return True

    edges = {}
    for rel, names in includes.items():
        top = rel.split("/")[0]
        for system, name in names:
            if system:
                if (
                    rel.endswith(".h")
                    and not is_standard(name)
                    and not name.startswith(SHARED_THIRD_PARTY)
                    and not private_to_folder(rel)
                ):
                    findings.append(f"src/{rel}: a third-party header <{name}> in a header that other folders include")
                continue
            if not (src / name).is_file():
                findings.append(f'src/{rel}: includes "{name}", which is no file of src/')
                continue
            target = name.split("/")[0]
            if top in RANK and target in RANK and RANK[target] < RANK[top]:
                findings.append(f'src/{rel}: includes "{name}", up to {target}/')
            elif top != target and RANK.get(top) == RANK.get(target) and RANK.get(top) in SEPARATE_ROWS:
                findings.append(f'src/{rel}: includes "{name}", sideways into {target}/')
            if node(name) != node(rel):
                edges.setdefault(node(rel), set()).add(node(name))

    for path in sorted(p for p in (root / "server").rglob("*") if p.suffix in (".h", ".cpp")):
        rel = path.relative_to(root).as_posix()
        for system, name in read_includes(path):
            if not system and (name.split("/")[0] in RANK or (src / name).is_file()):
                findings.append(f'{rel}: includes "{name}" of src/: the server shares no code with the game')
            elif not system and node(name) != node(rel):
                edges.setdefault(node(rel), set()).add(node(name))

    for circle in find_circles(edges):
        findings.append("a circle of includes among: " + ", ".join(circle))
    return findings


def main():
    args = sys.argv[1:]
    units = "--units" in args
    args = [a for a in args if a != "--units"]
    root = Path(args[0] if args else Path(__file__).resolve().parent.parent)
    findings = check(root, unit_of if units else file_of)
    for line in findings:
        print(line)
    if findings:
        print(f"{len(findings)} findings", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
