#!/usr/bin/env python3
"""Holds every text of the game to the glossary of docs/glossary.md.

The glossary has one table a language; each row names a thing, how to write it, the words that never name it and
where those words are refused: everywhere but in the stories' lines, only in labels, or in all texts. The texts are the four-language captions of src/ (but
the authoring tools), the system texts, the translation table, the language fields of the catalogue and the lines of
the stories.

Prints one line a finding and fails when there is any.
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ("ja", "en", "de", "fr")
HEADINGS = {"Japanese": "ja", "English": "en", "German": "de", "French": "fr"}
SENTENCE_ENDS = (".", "?", "!", "…", "。", "？", "！")
PLACES = ("everywhere", "labels", "all texts")


class Rule:
    def __init__(self, language, thing, write, never, where):
        self.language = language
        self.thing = thing
        self.write = write
        self.never = never
        self.where = where

    def holds_for(self, text, in_story):
        if self.where == "labels":
            return not in_story and is_label(text)
        return self.where == "all texts" or not in_story


def read_glossary(path):
    """The rules of each language's table, with the words that are refused."""
    rules = []
    language = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        heading = re.match(r"^## (\w+)", line)
        if heading:
            language = HEADINGS.get(heading.group(1))
            continue
        if language is None or not line.startswith("|") or line.startswith("|---"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if cells[0] == "thing":
            continue
        if len(cells) != 4:
            raise ValueError(f"{path}:{number}: a row has thing, write, never and where")
        thing, write, never, where = cells
        words = [word.strip() for word in never.split(" / ") if word.strip()]
        if words and where not in PLACES:
            raise ValueError(f"{path}:{number}: where is 'everywhere', 'labels' or 'all texts', not '{where}'")
        rules.append(Rule(language, thing, write, words, where))
    return rules


def written_words(rule):
    """The names that a row writes, without its remarks in brackets."""
    return [word.strip() for word in re.sub(r"\([^)]*\)", "", rule.write).split(", ") if word.strip()]


def refusals(pattern, text, written):
    """The places where a refused word stands in a text, but inside a name that the glossary writes."""
    kept = [(match.start(), match.end()) for name in written for match in name.finditer(text)]
    return [match for match in pattern.finditer(text)
            if not any(start <= match.start() and match.end() <= end for start, end in kept)]


def is_label(text):
    """A button, tab, title or plate: at most four words, not ending as a sentence ends."""
    stripped = text.strip().rstrip("»”“\"' ")
    return len(stripped.split()) <= 4 and not stripped.endswith(SENTENCE_ENDS)


def pattern_of(word):
    # A typed apostrophe stands for the written one.
    escaped = re.escape(word).replace("’", "[’']")
    # A space stands for any space, also one that does not break, and for a line break.
    escaped = re.sub(r"\\ ", "[ \n\u00a0\u202f]", escaped)
    # Japanese has no spaces between words, so a Japanese word matches anywhere.
    if re.search(r"[\u3040-\u30ff\u4e00-\u9fff]", word):
        return re.compile(escaped)
    # A word matches whole; an end that is a sign, such as the dots of "...", has no word to end.
    before = r"(?<!\w)" if re.match(r"\w", word) else ""
    after = r"(?!\w)" if re.search(r"\w$", word) else ""
    return re.compile(before + escaped + after)


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# A string or character literal, or a comment: braces inside them open no group.
SKIPPED = re.compile(r'R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)


def brace_groups(source):
    """(offset, body) of every group in braces that holds no other group; a caption's own "{name}" is no group."""
    opened = []
    position = 0
    while position < len(source):
        skipped = SKIPPED.match(source, position)
        if skipped:
            position = skipped.end()
            continue
        char = source[position]
        if char == "{":
            opened.append([position, False])
        elif char == "}" and opened:
            start, holds_group = opened.pop()
            if not holds_group:
                yield start, source[start + 1:position]
            if opened:
                opened[-1][1] = True
        position += 1


ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def unescape(literal):
    def one(match):
        code = match.group(1)
        return chr(int(code[1:], 16)) if code[0] in "uU" else ESCAPES.get(code, code)

    return re.sub(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)", one, literal)


def split_items(body):
    items, current, quoted, escaped = [], "", False, False
    for char in body:
        if quoted:
            current += char
            if escaped:
                escaped = False
            elif char == "\\":
                escaped = True
            elif char == '"':
                quoted = False
        elif char == '"':
            quoted = True
            current += char
        elif char == ",":
            items.append(current)
            current = ""
        else:
            current += char
    items.append(current)
    return items


def caption_texts(path):
    """The groups of four string literals in a source file: a caption in Japanese, English, German and French."""
    source = path.read_text(encoding="utf-8")
    for start, body in brace_groups(source):
        items = split_items(body)
        if len(items) != 4:
            continue
        texts = []
        for item in items:
            stripped = re.sub(r"//[^\n]*", "", item).strip()
            if not stripped or LITERAL.sub("", stripped).strip():
                break
            texts.append("".join(unescape(literal) for literal in LITERAL.findall(stripped)))
        if len(texts) != 4:
            continue
        line = source.count("\n", 0, start) + 1
        for language, text in zip(LANGUAGES, texts):
            yield f"{path}:{line}", language, text


def language_fields(value, where):
    """Every object of a JSON tree that holds texts under the language codes."""
    if isinstance(value, dict):
        for language in LANGUAGES:
            field = value.get(language)
            if isinstance(field, str):
                yield where, language, field
            elif isinstance(field, dict):
                for key in ("title", "text"):
                    if isinstance(field.get(key), str):
                        yield f"{where}.{key}", language, field[key]
        for key, child in value.items():
            if key not in LANGUAGES:
                yield from language_fields(child, f"{where}.{key}" if where else key)
    elif isinstance(value, list):
        for index, child in enumerate(value):
            yield from language_fields(child, f"{where}[{index}]")


def story_texts(path):
    """The lines of a story: each text is four indented lines, in Japanese, English, German and French."""
    group, start = [], 0
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines() + [""], 1):
        if line.startswith("  ") and line.strip():
            if not group:
                start = number
            group.append(line.strip())
            continue
        if len(group) == len(LANGUAGES):
            yield from ((f"{path}:{start}", language, text, True) for language, text in zip(LANGUAGES, group))
        group = []


def game_texts(root):
    """(where, language, text, whether it is a story's line) for every text of the game."""
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".cpp", ".h") and "tools" not in path.relative_to(root / "src").parts[:1]:
            yield from ((where, language, text, False) for where, language, text in caption_texts(path))
    json_files = [root / "content/resources/Json/SystemText.json", root / "content/resources/Json/Translations.json"]
    json_files += sorted((root / "content/catalogue").glob("*.json"))
    for path in json_files:
        if path.exists():
            yield from ((f"{path}:{where}", language, text, False)
                        for where, language, text in language_fields(json.loads(path.read_text("utf-8")), ""))
    for path in sorted((root / "content/stories").rglob("*.story")):
        yield from story_texts(path)


def check(root, glossary):
    rules = read_glossary(glossary)
    patterns = {(rule.language, word): pattern_of(word) for rule in rules for word in rule.never}
    written = {language: [pattern_of(word) for rule in rules if rule.language == language
                          for word in written_words(rule)] for language in LANGUAGES}
    findings = []
    for where, language, text, in_story in game_texts(root):
        for rule in rules:
            if rule.language != language or not rule.holds_for(text, in_story):
                continue
            for word in rule.never:
                if refusals(patterns[(language, word)], text, written[language]):
                    shown = text.replace("\n", " ")
                    findings.append(f"{where}: {language} “{shown}” says “{word}” for {rule.thing}: write {rule.write}")
    return findings


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1]
    findings = check(root, root / "docs/glossary.md")
    for finding in findings:
        print(finding)
    print(f"glossary: {len(findings)} texts use a word that the glossary refuses" if findings else "glossary: clean")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
