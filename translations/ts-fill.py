#!/usr/bin/env python3
"""Fills unfinished entries of a Qt .ts file from a mapping file, keeping lupdate's layout.

  ts-fill.py extract FILE.ts            unfinished entries as JSON: {context: {source: suggestion}}
  ts-fill.py apply FILE.ts MAP.json     fills them from MAP ({context: {source: translation}};
                                        the context "*" serves every context) and marks them
                                        finished; prints what is still missing

A translation is refused when it loses or adds a %N placeholder, an HTML tag or an '&'
accelerator, so that a slip in the mapping never reaches the program.
"""
import html
import json
import re
import sys

CONTEXT = re.compile(r"<context>.*?</context>", re.S)
NAME = re.compile(r"<name>(.*?)</name>", re.S)
MESSAGE = re.compile(r"<message>.*?</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
UNFINISHED = re.compile(r'<translation type="unfinished">(.*?)</translation>', re.S)
PLACEHOLDER = re.compile(r"%L?\d+")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)")


BYTE = re.compile(r'<byte value="x([0-9a-fA-F]+)"/>')
CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f]")


def decode(text):
    # lupdate writes control characters such as '\r' as <byte value="xd"/>.
    return html.unescape(BYTE.sub(lambda m: chr(int(m.group(1), 16)), text))


def encode(text):
    text = (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))
    return CONTROL.sub(lambda m: '<byte value="x%x"/>' % ord(m.group(0)), text)


def unfinished_entries(ts):
    for context in CONTEXT.finditer(ts):
        name = html.unescape(NAME.search(context.group(0)).group(1))
        for message in MESSAGE.finditer(context.group(0)):
            unfinished = UNFINISHED.search(message.group(0))
            if unfinished:
                yield name, decode(SOURCE.search(message.group(0)).group(1)), decode(unfinished.group(1))


def accelerators(text):
    # '&X' marks a shortcut letter; entities such as '&nbsp;' and a lone '& ' are not one.
    return len(re.findall(r"&(?![A-Za-z]+;|#\d+;|\s)", text))


def problems(source, translation):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append("placeholders differ")
    if sorted(t.lower() for t in TAG.findall(source)) != sorted(t.lower() for t in TAG.findall(translation)):
        found.append("HTML tags differ")
    if accelerators(source) != accelerators(translation):
        found.append("accelerators differ")
    if re.match(r"\s*", source).group(0) != re.match(r"\s*", translation).group(0) or \
            re.search(r"\s*$", source).group(0) != re.search(r"\s*$", translation).group(0):
        found.append("leading or trailing white space differs")
    if source.strip() and not translation.strip():
        found.append("empty")
    return found


def extract(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for context, source, suggestion in unfinished_entries(f.read()):
            entries.setdefault(context, {})[source] = suggestion
    json.dump(entries, sys.stdout, ensure_ascii=False, indent=1)
    print()


def apply(path, mapping_path):
    with open(path, encoding="utf-8") as f:
        ts = f.read()
    with open(mapping_path, encoding="utf-8") as f:
        mapping = json.load(f)
    filled, missing, refused = 0, [], []

    def lookup(context, source):
        for key in (context, "*"):
            if source in mapping.get(key, {}) and mapping[key][source]:
                return mapping[key][source]
        return None

    def fill_context(match):
        nonlocal filled
        block = match.group(0)
        context = html.unescape(NAME.search(block).group(1))

        def fill_message(m):
            nonlocal filled
            message = m.group(0)
            if not UNFINISHED.search(message):
                return message
            source = decode(SOURCE.search(message).group(1))
            translation = lookup(context, source)
            if translation is None:
                missing.append((context, source))
                return message
            why = problems(source, translation)
            if why:
                refused.append((context, source, translation, why))
                return message
            filled += 1
            return UNFINISHED.sub(lambda _: "<translation>%s</translation>" % encode(translation), message)

        return MESSAGE.sub(fill_message, block)

    ts = CONTEXT.sub(fill_context, ts)
    with open(path, "w", encoding="utf-8") as f:
        f.write(ts)
    print("filled %d, still unfinished %d, refused %d" % (filled, len(missing) + len(refused), len(refused)))
    for context, source, translation, why in refused:
        print("REFUSED [%s] %r -> %r: %s" % (context, source, translation, ", ".join(why)))
    return 1 if refused else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "extract":
        extract(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "apply":
        sys.exit(apply(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(__doc__)
