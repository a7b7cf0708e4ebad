#!/usr/bin/env python3
"""Starts the game's window on the accessibility bus, starts a new game through the menu as a
screen reader's user would, and reads the window's tree as the screen reader hears it.

    read_tree.py WINDOW [TREE_OUT]

WINDOW is canvora-screenshots, the game's window dealt from the seed it is given.

Exits 0 when every check holds, 1 with the reasons otherwise. TREE_OUT gets the tree of
showing objects, one "role | name | description" line each, indented by depth."""

import os
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from gamebus import application, wait_for

GAME = sys.argv[1]
TREE_OUT = sys.argv[2] if len(sys.argv) > 2 else None
KINDS = "Double|Hidden|Fixed|Once Around|Open"
ARTISTS = "Ambrell|Tuvo|Marisel|Dervik|Zephyl"


def walk(node, depth=0, showing_only=True):
    """(depth, object) for the node and everything under it that is showing."""
    if node is None:
        return
    states = node.getState()
    if showing_only and depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    yield depth, node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, showing_only)


def find(root, role, name):
    for _, node in walk(root, showing_only=False):
        if node.getRole() == role and node.name == name:
            return node
    return None


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    game = subprocess.Popen([GAME, "--seed", "1"], env=env)
    try:
        app = wait_for("the game on the accessibility bus", application)
        frame = wait_for("the main window", lambda: app.childCount and app.getChildAtIndex(0))

        # What the screen reader announces: name changes heard on the bus from now on.
        heard = []
        def listen(event):
            heard.append((event.source.name if event.source else "", event.type))
        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")

        new_game = wait_for("the New Game menu item", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "New Game"))
        new_game.queryAction().doAction(0)

        def settled():
            names = [n.name for _, n in walk(frame)]
            return names if any(re.fullmatch(rf"({KINDS}) ({ARTISTS}), card 9 of 9", x) for x in names) else None
        wait_for("Doris's hand of nine", settled)
        # Let the listener take the events the new game sent.
        loop = GLib.MainLoop()
        GLib.timeout_add(1500, loop.quit)
        loop.run()

        lines, failures, showing = [], [], []
        for depth, node in walk(frame):
            role = node.getRoleName()
            description = node.description or ""
            lines.append(f"{'  ' * depth}{role} | {node.name} | {description}")
            showing.append((role, node.name, description))
        if TREE_OUT:
            with open(TREE_OUT, "w", encoding="utf-8") as out:
                out.write("\n".join(lines) + "\n")

        names = [name for _, name, _ in showing]
        unnamed = [role for role, name, _ in showing if not name.strip() and role not in ("menu bar",)]
        if unnamed:
            failures.append(f"{len(unnamed)} showing objects without a name: {unnamed[:10]}")
        hand = [n for n in names if re.fullmatch(rf"({KINDS}) ({ARTISTS}), card [1-9] of 9", n)]
        if len(hand) != 9:
            failures.append(f"hand cards heard: {hand}")
        for expected in ["Raise the bid by 1", "Raise the bid by 10", "Lower the bid by 1",
                         "Lower the bid by 10", "Doris, money 100", "Axel holds 9 cards",
                         "Beatrix holds 9 cards", "Clemens holds 9 cards", "Tuvo, round 2: not valued yet",
                         "Tuvo, 0 of 4 sold this round", "Zephyl, values so far 0",
                         "Your bid", "Bid", "Pass", "Confirm Bid"]:
            if expected not in names:
                failures.append(f"not heard: {expected!r}")
        for hidden in ["No Second Card", "Cancel Double"]:
            if hidden in names:
                failures.append(f"hidden control heard: {hidden!r}")
        # Doris sells first with this seed; the status line tells her so, and is announced.
        status = "Double-click painting to auction"
        if status not in names:
            failures.append(f"the status line does not say {status!r}")
        elif not any(source == status for source, _ in heard):
            failures.append(f"no name change announced for the status line; heard {heard[:10]}")
        # Hidden slots of the hand are not in the tree at all, not even as invisible objects.
        everything = [n for _, n in walk(frame, showing_only=False)]
        placeholders = [n.name for n in everything if (lambda m: m and int(m[1]) > int(m[2]))(
            re.search(r", card (\d+) of (\d+)$", n.name or ""))]
        if placeholders:
            failures.append(f"hidden hand slots in the tree: {placeholders}")
        # A bought tile is heard once, by its own name; its counter is not a second object.
        numbers = [name for name in names if re.fullmatch(r"\d+", name.strip())]
        if numbers:
            failures.append(f"objects named by a bare number: {numbers}")
        if not any(n.getRole() == pyatspi.ROLE_STATUS_BAR and n.name == status and
                   n.description == "Enter or Space on a card of your hand offers it" for n in everything):
            failures.append("the prompt is not a status bar that gives the keyboard's way")
        if not any(n.name == "History of the game" for n in everything):
            failures.append("the history has no name")
        cards = [n for _, n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                 re.fullmatch(rf"({KINDS}) ({ARTISTS}), card [1-9] of 9", n.name)]
        if len(cards) != 9:
            failures.append(f"{len(cards)} hand cards are buttons to press")
        else:
            # Offering a card as a screen reader's user does: press the first single.
            single = next(c for c in cards if not c.name.startswith("Double"))
            single.queryAction().doAction(0)
            wait_for("the hand of eight after the offer",
                     lambda: any(re.fullmatch(rf"({KINDS}) ({ARTISTS}), card 8 of 8", n.name)
                                 for _, n in walk(frame)))

        print(f"{len(showing)} showing objects, {len(hand)} hand cards, {len(heard)} name changes heard")
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


if __name__ == "__main__":
    sys.exit(main())
