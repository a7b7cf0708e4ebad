#!/usr/bin/env python3
"""The engine's catalogue reaches a translator: lupdate, told that CANVORA_TEXT and
CANVORA_TEXT_N are spellings of QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP3, collects every
template of the catalogue's headers, each under its context, with its note for the translator,
and a counted template as one with plural forms, its count "%n" and its English for one.

  check_catalogue.py --catalogue FILE [FILE ...] --lupdate PATH
"""
import argparse
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ALIASES = "QT_TRANSLATE_NOOP3+=CANVORA_TEXT,QT_TRANSLATE_N_NOOP3+=CANVORA_TEXT_N"
# A template as the catalogue writes it: the macro, then three literals (a literal may be
# split over lines and glued, as the formatter leaves long ones), and after a counted one its
# English for one.
TEMPLATE = re.compile(r'\bCANVORA_TEXT(_N)?\(\s*"((?:[^"\\]|\\.)*)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+),'
                      r'\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)(\s*\.englishForOne\(\s*(?:"(?:[^"\\]|\\.)*"\s*)+\))?')


def joined(literals):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals)).replace('\\"', '"')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--catalogue", required=True, nargs="+")
    parser.add_argument("--lupdate", required=True)
    args = parser.parse_args()
    wanted = []
    faults = []
    for catalogue in args.catalogue:
        source = open(catalogue, encoding="utf-8").read()
        found = list(TEMPLATE.finditer(source))
        if len(found) != source.count("CANVORA_TEXT(") + source.count("CANVORA_TEXT_N("):
            print(f"{catalogue}: a template is not written as CANVORA_TEXT(context, text, note)")
            return 1
        for m in found:
            context, text, counted = m.group(2), joined(m.group(3)), bool(m.group(1))
            wanted.append((context, text, joined(m.group(4)), counted))
            if counted and "%n" not in text:
                faults.append(f"{context}: \"{text}\" has a count but no \"%n\"")
            if counted and (not m.group(5) or "%n" not in m.group(5)):
                faults.append(f"{context}: \"{text}\" has a count but no English for one, with \"%n\"")
            if not counted and m.group(5):
                faults.append(f"{context}: \"{text}\" has English for one but no count")
    with tempfile.TemporaryDirectory() as folder:
        ts = folder + "/catalogue.ts"
        run = subprocess.run([args.lupdate, "-no-obsolete", "-locations", "none", "-tr-function-alias", ALIASES,
                              *args.catalogue, "-ts", ts], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        collected = {}
        for context in ElementTree.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                key = (name, message.findtext("source"), message.findtext("comment") or "")
                collected[key] = message.get("numerus") == "yes"
    for context, text, note, counted in wanted:
        if not note:
            faults.append(f"{context}: \"{text}\" has no note for the translator")
        if (context, text, note) not in collected:
            faults.append(f"{context}: \"{text}\" is not collected")
        elif collected[(context, text, note)] != counted:
            faults.append(f"{context}: \"{text}\" is collected {'without' if counted else 'with'} plural forms")
    if len(collected) != len(wanted):
        faults.append(f"lupdate collects {len(collected)} texts, the catalogue has {len(wanted)}")
    for fault in faults:
        print(fault)
    print(f"{len(wanted)} templates, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
