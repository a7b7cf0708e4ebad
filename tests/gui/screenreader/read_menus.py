#!/usr/bin/env python3
"""Starts the game's window once for each language it speaks, with LANGUAGE set as a
player's desktop sets it, and reads the menu bar and the Game menu through the
accessibility bus: a screen reader hears them in that language.

    read_menus.py WINDOW TRANSLATIONS

WINDOW is canvora-screenshots; TRANSLATIONS the folder of the .ts files, which say what each
menu is called in each language. Exits 0 when every language is heard, 1 otherwise."""

import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

import pyatspi

from gamebus import application, wait_for

GAME, TRANSLATIONS = sys.argv[1], sys.argv[2]
LANGUAGES = ["de", "fr", "es"]


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role):
    if node is None:
        return None
    if node.getRole() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role)
        if found:
            return found
    return None


def menu_words(language):
    """The menus' names in `language`, as a screen reader says them: without the access mark."""
    words = {}
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"canvora_{language}.ts")).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != "Menu":
            continue
        for message in context.iter("message"):
            words[message.findtext("source")] = message.findtext("translation").replace("&", "")
    return words


def heard_menus(language):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LANGUAGE=language, LC_ALL="C.UTF-8")
    game = subprocess.Popen([GAME, "--seed", "1"], env=env)
    try:
        app = wait_for("the game on the accessibility bus", application)
        frame = wait_for("the main window", lambda: app.childCount and app.getChildAtIndex(0))
        bar = wait_for("the menu bar", lambda: find(frame, pyatspi.ROLE_MENU_BAR))
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        game_menu = bar.getChildAtIndex(0)
        items = [node.name for node in descendants(game_menu) if node.getRole() == pyatspi.ROLE_MENU_ITEM]
        return titles, items
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
        # The next window must not find this one still on the bus.
        wait_for("the game to leave the bus", lambda: application() is None, 10)


def main():
    faults = []
    for language in LANGUAGES:
        words = menu_words(language)
        titles, items = heard_menus(language)
        print(f"{language}: menu bar {titles}; {titles[0] if titles else '?'} menu {items}")
        if titles != [words["&Game"], words["&Help"]]:
            faults.append(f"{language}: the menu bar is heard as {titles}, not {[words['&Game'], words['&Help']]}")
        for source in ["&New Game", "E&xit"]:
            if words[source] not in items:
                faults.append(f"{language}: the Game menu has no \"{words[source]}\": {items}")
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
