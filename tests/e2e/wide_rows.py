#!/usr/bin/env python3
"""Cards 12 and Cards 15 chosen from the Options menu of the window as it opens: every slot's card lies on
the window and on the screen, and a click on the strip under each slot puts the red hand under it, as the
accessibility tree reads it. Run under an X server and a private session bus (tests/e2e/run does both)."""
import os
import subprocess
import sys
import time

import atspi_check as a11y
from atspi_check import Atspi, app_of, check, find, name, wait_for, walk

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/game/vorttula"


def xdo(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, capture_output=True, text=True).stdout


def extents(a):
    r = Atspi.Component.get_extents(a, Atspi.CoordType.SCREEN)
    return r.x, r.y, r.width, r.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def window_of(pid):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^Vorttula, VCL$"],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def geometry(win):
    out = xdo("getwindowgeometry", win)
    x, y = (int(v) for v in out.split("Position: ")[1].split(" ")[0].split(","))
    w, h = (int(v) for v in out.split("Geometry: ")[1].split()[0].split("x"))
    return x, y, w, h


def choose(app, win, count):
    """Options, then Cards 12 by its underlined letter, Cards 15 (which has none) by a click on it."""
    xdo("key", "--window", win, "alt+o")
    if count == 12:
        time.sleep(0.4)  # the menu must be up before its item's key comes
        xdo("key", "1")
        return True
    def shown():
        item = find(app, "menu item", lambda n: n == "Cards 15")
        return item if item and item.get_state_set().contains(Atspi.StateType.SHOWING) and extents(item)[2] > 0 else None
    item = wait_for(shown, "the Options menu shows Cards 15")
    if not item:
        return False
    x, y, w, h = extents(item)
    xdo("mousemove", x + w // 2, y + h // 2, "click", "1")
    return True


def wide_row(count):
    game = subprocess.Popen([BIN], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                                            LANGUAGE="en"))
    try:
        app = wait_for(lambda: app_of(game.pid), "the game joins the accessibility bus")
        win = wait_for(lambda: window_of(game.pid), "the game's window appears")
        table = app and wait_for(lambda: find(app, "list", lambda n: n == "table"), "a list named \"table\"")
        if not (app and win and table):
            return
        xdo("windowfocus", "--sync", win)  # no window manager runs here

        def dealt(n):
            items = [c for c in walk(table) if c.get_role_name() == "list item"]
            return items if len(items) == n and all(name(c).endswith(", face down") for c in items) else None
        wait_for(lambda: dealt(8), "the first deal lands in the 8 slots that fit")
        if not choose(app, win, count):
            return
        slots = wait_for(lambda: dealt(count), "Cards %d deals %d cards face down" % (count, count))
        if not slots:
            print("  the table reads: %s" % [name(c) for c in walk(table) if c.get_role_name() == "list item"])
        strip = find(app, "panel", lambda n: n == "pointer strip")
        if not (slots and check(strip is not None, "the pointer strip")):
            return
        screen = (0, 0, *(int(v) for v in xdo("getdisplaygeometry").split()))
        window = geometry(win)
        off = [n for n, s in enumerate(slots, 1) if not (inside(extents(s), window) and inside(extents(s), screen))]
        check(not off, "Cards %d: every slot on the %d x %d window at %d, %d and on the screen; off: %s"
              % (count, window[2], window[3], window[0], window[1], off))
        sx, sy, sw, sh = extents(strip)
        missed = []
        for n, slot in enumerate(slots, 1):
            x, _, w, _ = extents(slot)
            # Beside the centre, where a hand may stand: a press on a hand picks it up instead.
            xdo("mousemove", x + w - 6, sy + sh // 2, "click", "1")
            hand = "red hand under slot %d" % n
            end = time.time() + 5
            while time.time() < end and not find(strip, "image", lambda s: s == hand):
                time.sleep(0.05)
            if not find(strip, "image", lambda s: s == hand):
                missed.append(n)
        check(not missed, "Cards %d: a click on the strip under each slot puts the red hand there; missed: %s"
              % (count, missed))
    finally:
        a11y.stop(game)


if __name__ == "__main__":
    for n in (12, 15):
        wide_row(n)
    if a11y.failures:
        print("%d failures: %s" % (len(a11y.failures), "; ".join(a11y.failures)))
    sys.exit(1 if a11y.failures else 0)
