#!/usr/bin/env python3
"""The window's texts reach a translator. Two checks over the window's sources:

- no call that puts words before the player (menus, titles, tooltips, accessible names,
  message boxes, buttons, labels) takes a bare literal: every literal with a letter in it
  goes through tr(), QCoreApplication::translate() or a QT_TRANSLATE_NOOP table;
- lupdate, given the include root the compiler uses, collects the window's known texts
  under the contexts they are looked up by at run time (a Q_OBJECT class by its qualified
  name), and has nothing to warn about.

  check_window_texts.py --sources DIR --lupdate PATH --include DIR
  check_window_texts.py --sources DIR --self-test

The self-test is the check's own test: only the literal check runs, over a folder of faults,
and it must report exactly the lines that end in the comment "// fault".
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# Calls whose text arguments a player reads or hears.
PLAYER_TEXT_CALL = re.compile(
    r"\b(?:addMenu|addAction|addButton|setWindowTitle|setToolTip|setStatusTip|setWhatsThis"
    r"|setAccessibleName|setAccessibleDescription|setText|setPlaceholderText|setHorizontalHeaderLabels"
    r"|setVerticalHeaderLabels|QMessageBox(?:\s*::\s*(?:information|warning|critical|question|about))?"
    r"(?:\s+\w+)?)\s*\(")
# What makes a literal translatable where it stands.
TRANSLATED = re.compile(r"\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP3?|QT_TR_N_NOOP|QT_TRANSLATE_N_NOOP3?)\s*\(")
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')

# The window's texts that must be collected, by the context tr() looks them up in.
KNOWN_TEXTS = [
    ("WindowMenus", "&Statistics"),
    ("WindowMenus", "Auction &Log"),
    ("WindowMenus", "&Opponents"),
    ("WindowMenus", "Computers' &Moves"),
    ("MovePace", "&Normal"),
    ("Opponents", "Expert"),
    ("canvora::gui::StatisticsDialog", "Statistics"),
    ("canvora::gui::StatisticsDialog", "Winning streak"),
    ("canvora::gui::AuctionLogWindow", "Auction log"),
    ("canvora::gui::MainWindow", "Abandon the game in progress and start a new one?"),
    ("MessageBoxes", "Canvora"),
]


def without_comments(text):
    """The source with comments blanked out, literals and line numbers kept."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif text[i] in "\"'":
            match = re.compile(r"%s(?:[^%s\\\n]|\\.)*%s" % ((re.escape(text[i]),) * 3)).match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def arguments(text, start):
    """The text between the parenthesis that opens at `start` and its match."""
    depth, i = 0, start
    while i < len(text):
        literal = LITERAL.match(text, i)
        if literal:
            i = literal.end()
            continue
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    return text[start + 1:]


def without_translated(args):
    """The arguments with every translated call taken out whole."""
    while True:
        match = TRANSLATED.search(args)
        if not match:
            return args
        inner = arguments(args, match.end() - 1)
        args = args[:match.start()] + args[match.end() + len(inner) + 1:]


def bare_literals(sources):
    faults = []
    for path in sorted(p for p in sources.iterdir() if p.suffix in (".cpp", ".h")):
        text = without_comments(path.read_text(encoding="utf-8"))
        for call in PLAYER_TEXT_CALL.finditer(text):
            args = arguments(text, call.end() - 1)
            for literal in LITERAL.findall(without_translated(args)):
                if re.search(r"[A-Za-z]", literal):
                    line = text.count("\n", 0, call.start()) + 1
                    faults.append((path, line, f"{path}:{line}: {literal} is not translatable: wrap it in tr()"))
    return faults


def collected(lupdate, sources, include):
    """lupdate's texts as (context, source) pairs, and the warnings it printed."""
    with tempfile.TemporaryDirectory() as work:
        ts = pathlib.Path(work) / "window.ts"
        try:
            run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", str(sources), "-I", str(include),
                                  "-ts", str(ts)], capture_output=True, text=True)
        except OSError as error:
            return None, [f"cannot run lupdate ({error}): run scripts/setup.sh"]
        if run.returncode != 0:
            return None, [f"lupdate failed ({run.returncode}): {run.stdout}{run.stderr}"]
        warnings = [line for line in (run.stdout + run.stderr).splitlines() if re.match(r"\S+:\d+: ", line)]
        texts = {(context.findtext("name"), message.findtext("source"))
                 for context in ElementTree.parse(ts).getroot().iter("context")
                 for message in context.iter("message")}
        return texts, warnings


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--lupdate")
    parser.add_argument("--include", type=pathlib.Path)
    parser.add_argument("--self-test", action="store_true")
    options = parser.parse_args()

    faults = bare_literals(options.sources)
    if options.self_test:
        marked = {(path, number) for path in options.sources.iterdir() if path.suffix in (".cpp", ".h")
                  for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
                  if line.rstrip().endswith("// fault")}
        found = {(path, line) for path, line, _ in faults}
        for path, line in sorted(marked - found):
            print(f"{path}:{line}: a fault the check missed", file=sys.stderr)
        for path, line in sorted(found - marked):
            print(f"{path}:{line}: reported, but no fault", file=sys.stderr)
        if marked and marked == found:
            print(f"all {len(marked)} faults found, nothing else")
        return 0 if marked and marked == found else 1

    problems = [message for _, _, message in faults]
    texts, warnings = collected(options.lupdate, options.sources, options.include)
    problems += [f"lupdate: {w}" for w in warnings]
    if texts is not None:
        for context, source in KNOWN_TEXTS:
            if (context, source) not in texts:
                found = sorted(c for c, s in texts if s == source)
                problems.append(f"{source!r} not collected in context {context} (found in: {found or 'none'})")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print(f"{len(texts)} texts collected; no bare literal in a call a player reads")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
