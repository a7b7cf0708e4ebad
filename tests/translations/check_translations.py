#!/usr/bin/env python3
"""The shipped translations are whole and current: lupdate, run as the build's
update_translations runs it, leaves every .ts file unchanged; lrelease finds no text
unfinished; and every translation keeps its template's placeholders ({seat}, %1, %n), each
plural form too, and a menu's access letter; and the rules of each language
(readme.<language>.txt beside the .ts files' data folder) name the table keys it translates.

  check_translations.py --ts FILE [FILE ...] --sources FILE [FILE ...] --include DIR
                        --lupdate PATH --lrelease PATH
  check_translations.py --self-test --lrelease PATH   the check finds each kind of fault
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ALIASES = "QT_TRANSLATE_NOOP3+=CANVORA_TEXT,QT_TRANSLATE_N_NOOP3+=CANVORA_TEXT_N"
PLACEHOLDER = re.compile(r"\{[a-z]+\}|%[0-9n]")
FINISHED = re.compile(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)")
UNTRANSLATED = re.compile(r"Ignored (\d+) untranslated source text")


def marks(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def access_letters(text):
    # "&&" writes an ampersand; a single "&" marks the letter.
    return len(re.findall(r"(?<!&)&(?!&)", (text or "").replace("&&", "")))


def placeholder_faults(ts):
    faults = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            where = f"{os.path.basename(ts)}: {name}: \"{source}\""
            for form in forms:
                if not (form.text or "").strip():
                    faults.append(f"{where} has no translation")
                elif marks(form.text) != marks(source):
                    faults.append(f"{where} is translated \"{form.text}\", whose placeholders differ")
                elif access_letters(form.text) != access_letters(source):
                    faults.append(f"{where} is translated \"{form.text}\", without the one access letter")
    return faults


def rules_faults(ts, readmes):
    """The keys the rules text of the .ts file's language tells are the ones it translates."""
    language = os.path.basename(ts)[len("canvora_"):-len(".ts")]
    readme = os.path.join(readmes, f"readme.{language}.txt")
    if not os.path.exists(readme):
        return [f"{os.path.basename(ts)}: no rules text {os.path.basename(readme)}"]
    rules = open(readme, encoding="utf-8").read()
    faults = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        if context.findtext("name") != "TableShortcuts":
            continue
        for message in context.iter("message"):
            keys = message.findtext("translation")
            if keys and keys.startswith("Alt+") and keys not in rules:
                faults.append(f"{os.path.basename(readme)} does not tell {keys}, the key of "
                              f"\"{message.findtext('source')}\" in its language")
    return faults


def unfinished_faults(ts, lrelease, folder):
    run = subprocess.run([lrelease, ts, "-qm", os.path.join(folder, "check.qm")], capture_output=True, text=True)
    found = FINISHED.search(run.stdout + run.stderr)
    if run.returncode != 0 or not found:
        return [f"{os.path.basename(ts)}: lrelease fails:\n{run.stdout}{run.stderr}"]
    untranslated = UNTRANSLATED.search(run.stdout + run.stderr)
    print(f"{os.path.basename(ts)}: {found.group(0)}" + (f", {untranslated.group(0)}" if untranslated else ""))
    faults = []
    if found.group(3) != "0":
        faults.append(f"{os.path.basename(ts)}: {found.group(3)} texts unfinished")
    if untranslated:
        faults.append(f"{os.path.basename(ts)}: {untranslated.group(1)} texts untranslated")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ts", nargs="+", default=[])
    parser.add_argument("--sources", nargs="+", default=[])
    parser.add_argument("--include")
    parser.add_argument("--readmes")
    parser.add_argument("--lupdate")
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test(args.lrelease)
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in args.ts:
            copies.append(os.path.join(folder, os.path.basename(ts)))
            shutil.copyfile(ts, copies[-1])
        run = subprocess.run([args.lupdate, "-silent", "-no-obsolete", "-locations", "none", "-tr-function-alias",
                              ALIASES, "-I", args.include, *args.sources, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"lupdate fails:\n{run.stdout}{run.stderr}")
        for ts, copy in zip(args.ts, copies):
            if open(ts, "rb").read() != open(copy, "rb").read():
                faults.append(f"{os.path.basename(ts)}: lupdate changes it; run `ninja update_translations` and "
                              "translate what it adds")
            faults += unfinished_faults(ts, args.lrelease, folder)
            faults += placeholder_faults(ts)
            if args.readmes:
                faults += rules_faults(ts, args.readmes)
    for fault in faults:
        print(fault)
    print(f"{len(args.ts)} translations, {len(faults)} faults")
    return 1 if faults else 0


SELF_TEST = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Log</name>
    <message>
        <source>{seat} bids {amount}.</source>
        <translation>{seat} bietet {betrag}.</translation>
    </message>
    <message numerus="yes">
        <source>{seat} is paid {amount} for %n paintings.</source>
        <translation>
            <numerusform>{seat} erhält {amount} für ein Gemälde.</numerusform>
            <numerusform>{seat} erhält {amount} für %n Gemälde.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
"""


def self_test(lrelease):
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "faults_de.ts")
        open(ts, "w", encoding="utf-8").write(SELF_TEST)
        found = placeholder_faults(ts) + unfinished_faults(ts, lrelease, folder)
    wanted = ["{betrag}", "ein Gemälde.", "access letter", "\"Passes\" has no translation", "1 texts untranslated"]
    missed = [w for w in wanted if not any(w in fault for fault in found)]
    for w in missed:
        print(f"not found: {w}")
    return 1 if missed or len(found) != len(wanted) else 0


if __name__ == "__main__":
    sys.exit(main())
