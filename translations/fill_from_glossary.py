#!/usr/bin/env python3
"""Fills the unfinished entries of a .ts catalogue from a glossary of reviewed translations.

The glossary is a tab-separated file: the source text as in the code (tabs and newlines written
\\t and \\n), its translation, and further columns that are not read. An entry is filled where
its source text is in the glossary, whatever its context, and a text without Cyrillic letters
(a symbol, a unit) by itself; the others, and the texts with a count (their plural forms are
written in the catalogue itself), are listed on standard error and stay unfinished.
Usage: fill_from_glossary.py GLOSSARY.tsv CATALOGUE.ts
"""
import re
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.replace("\\t", "\t").replace("\\n", "\n").replace("\\\\", "\\")


def main(glossary_path, ts_path):
    glossary = {}
    with open(glossary_path, encoding="utf-8") as glossary_file:
        for line in glossary_file:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2:
                glossary[unescape(fields[0])] = unescape(fields[1])
    tree = ET.parse(ts_path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            if message.get("numerus") == "yes":
                missing.append(f"{name}: {source!r}")
            elif source in glossary or not re.search("[\u0400-\u04ff]", source):
                translation.text = glossary.get(source, source)
                del translation.attrib["type"]
            else:
                missing.append(f"{name}: {source!r}")
    with open(ts_path, "wb") as ts_file:
        ts_file.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(ts_file, encoding="utf-8", xml_declaration=False)
        ts_file.write(b"\n")
    for entry in missing:
        print("unfinished:", entry, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
