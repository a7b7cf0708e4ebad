"""What the screen-reader tests share: the game as the accessibility bus shows it, and waiting
for something to appear there."""

import sys
import time

import pyatspi


def wait_for(what, probe, seconds=30.0):
    """probe()'s first true answer; the test fails when none comes within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} did not appear within {seconds:.0f} s")


def application():
    """The game's application on the bus, or None while it is not there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and app.name.lower() == "canvora":
            return app
    return None
