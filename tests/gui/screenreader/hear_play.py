#!/usr/bin/env python3
"""Listens on the accessibility bus as a screen reader does while a game is played through the
window, and checks what it hears: the status line's new text and the auction panel's new lot,
each as a text change of a status bar and a change of its name, the panel once per move; and
the hint Game > Hint gives, from its line.

    hear_play.py WINDOW [EVENTS_OUT]

WINDOW is canvora-screenshots, the game's window dealt from the seed it is given. Exits 0 when
every check holds, 1 with the reasons otherwise. EVENTS_OUT gets every event heard from the
status line and the panel, one "event type | role | name | data" line each."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from gamebus import application

GAME = sys.argv[1]
EVENTS_OUT = sys.argv[2] if len(sys.argv) > 2 else None
PROMPT = "Double-click painting to auction"


def pump(what, probe, seconds=30.0):
    """Runs the event loop, so that the listener is called, until probe() holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    if what:
        sys.exit(f"FAIL: {what} did not come within {seconds:.0f} s")
    return None


def walk(node):
    if node is None:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    return (outer.x <= inner.x and outer.y <= inner.y and inner.x + inner.width <= outer.x + outer.width
            and inner.y + inner.height <= outer.y + outer.height)


class Ear:
    """Every object event, with what it says at the moment it is heard."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.listen, "object")

    def listen(self, event):
        source = event.source
        try:
            role, name = source.getRoleName(), source.name
        except Exception:  # an object gone before its event is read
            role, name = "?", ""
        self.heard.append((event.type, source, role, name, event.any_data))

    def since(self, start):
        return self.heard[start:]


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # Few playouts for the hint: what is heard is checked here, not how well it plays, and a
    # sanitised build is many times slower.
    game = subprocess.Popen([GAME, "--seed", "1", "--hint-playouts", "4"], env=env)
    failures, lines = [], []
    try:
        app = pump("the game on the accessibility bus", application)
        frame = pump("the main window", lambda: app.childCount and app.getChildAtIndex(0))
        ear = Ear()
        bars = pump("the status line and the panel as status bars",
                    lambda: (lambda found: found if len(found) >= 2 else None)(
                        [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_STATUS_BAR and n.name != "Game result"]))
        status = next(b for b in bars if not b.name.startswith("Auction"))
        panel = next(b for b in bars if b.name.startswith("Auction"))

        def heard_from(node, start, kind):
            return [h for h in ear.since(start) if h[1] == node and h[0].startswith(kind)]

        def record(title, start):
            lines.append(f"# {title}")
            for kind, source, role, name, data in ear.since(start):
                if source in (status, panel):
                    lines.append(f"{kind} | {role} | {name} | {data}")

        def check_announced(title, start, node, expected):
            inserted = [h[4] for h in heard_from(node, start, "object:text-changed:insert")]
            named = heard_from(node, start, "object:property-change:accessible-name")
            if inserted != [expected]:
                failures.append(f"{title}: text inserted into {node.name!r}: {inserted}, not once {expected!r}")
            if len(named) != 1:
                failures.append(f"{title}: {len(named)} name changes of {node.name!r}, not one")

        # New Game through the menu: the prompt is heard from the status line.
        start = len(ear.heard)
        new_game = pump("the New Game menu item",
                        lambda: next((n for n in walk(frame) if n.getRole() == pyatspi.ROLE_MENU_ITEM and
                                      n.name == "New Game"), None))
        new_game.queryAction().doAction(0)
        pump(None, lambda: any(h[1] == status and h[4] == PROMPT for h in ear.since(start)), 10)
        pump(None, lambda: False, 1)  # what else the move sent
        record("New Game", start)
        check_announced("New Game", start, status, PROMPT)
        if status.name != PROMPT:
            failures.append(f"the status line says {status.name!r}")

        # Game > Hint at her first decision: the hint is heard from its own line, once it has come.
        start = len(ear.heard)
        hint_item = pump("the Hint menu item",
                         lambda: next((n for n in walk(frame) if n.getRole() == pyatspi.ROLE_MENU_ITEM and
                                       n.name == "Hint"), None))
        hint_item.queryAction().doAction(0)

        def hint_heard():
            return [h for h in ear.since(start) if h[0].startswith("object:text-changed:insert") and
                    h[2] == "status bar" and str(h[4]).startswith("Hint: ")]
        pump(None, hint_heard, 20)
        heard = [str(h[4]) for h in hint_heard()]
        lines.append("# Hint")
        lines.extend(f"heard | {h}" for h in heard)
        if len(heard) != 1 or not heard[0].startswith("Hint: offer your "):
            failures.append(f"the hint heard: {heard}, not once a card to offer")

        # Doris offers a single as a screen reader's user does, by pressing the card.
        cards = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and ", card " in n.name]
        single = next((c for c in cards if not c.name.startswith("Double")), None)
        if single is None:
            failures.append(f"no single among the hand's buttons: {[c.name for c in cards]}")
        else:
            lot = single.name.split(",")[0]
            start = len(ear.heard)
            single.queryAction().doAction(0)
            pump(None, lambda: any(h[1] == panel and h[0].startswith("object:text-changed:insert")
                                   for h in ear.since(start)), 10)
            pump(None, lambda: False, 1)
            record(f"{lot} offered", start)
            if status.name == PROMPT:
                failures.append("the status line still prompts after the offer")
            check_announced(f"{lot} offered", start, status, status.name)
            check_announced(f"{lot} offered", start, panel, panel.name)
            artist = lot.split()[-1]
            if artist not in panel.name:
                failures.append(f"the panel says {panel.name!r}, not the lot {lot!r}")
            # The panel's lines are heard through the panel, not one by one.
            area = extents(panel)
            quiet = [h for h in ear.since(start) if h[0] == "object:property-change:accessible-name" and
                     h[1] not in (status, panel) and h[2] == "label" and inside(extents(h[1]), area)]
            if quiet:
                failures.append(f"panel lines announced one by one: {[h[3] for h in quiet]}")
    finally:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
    if EVENTS_OUT:
        with open(EVENTS_OUT, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
