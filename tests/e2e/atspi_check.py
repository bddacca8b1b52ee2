#!/usr/bin/env python3
"""Reads the running game from outside over the accessibility bus, as a screen reader does: finds the
buttons and slots by name and role, places a hand, presses the lit arrow through its action and hears the
change announced. Run under an X server and a private session bus (tests/e2e/run does both)."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/game/vorttula"
failures = []
heard = []  # (event type, source name, detail1)


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what, flush=True)
    if not cond:
        failures.append(what)
    return cond


def pump():
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def wait_for(pred, what, timeout=20.0):
    """Polls pred until it answers something true or the time is up; never a fixed wait."""
    end = time.time() + timeout
    while True:
        pump()
        try:
            v = pred()
        except GLib.Error:  # the tree changed under a call: ask again
            v = None
        if v or time.time() > end:
            check(bool(v), what)
            return v
        time.sleep(0.05)


def stop(game):
    """Ends the game, by force if it will not go."""
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()


def name(a):
    a.clear_cache()
    return a.get_name() or ""


def walk(a, depth=0):
    yield a
    if depth > 12:
        return
    for i in range(a.get_child_count()):
        c = a.get_child_at_index(i)
        if c is not None:
            yield from walk(c, depth + 1)


def app_of(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role, pred):
    for a in walk(root):
        if a.get_role_name() == role and pred(name(a)):
            return a
    return None


def enabled(a):
    a.clear_cache()
    return a.get_state_set().contains(Atspi.StateType.ENABLED)


def centre(a):
    r = Atspi.Component.get_extents(a, Atspi.CoordType.SCREEN)
    return r.x + r.width // 2, r.y + r.height // 2


def on_event(e):
    src = e.source.get_name() if e.source is not None else ""
    heard.append((e.type, src or "", e.detail1))


def heard_that(kind, who, detail=None):
    return any(t.startswith(kind) and s == who and (detail is None or d == detail) for t, s, d in heard)


def main():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:enabled", "object:property-change:accessible-name"):
        listener.register(kind)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANGUAGE="en")
    game = subprocess.Popen([BIN], env=env)
    try:
        app = wait_for(lambda: app_of(game.pid), "the game joins the accessibility bus")
        if not app:
            return
        table = wait_for(lambda: find(app, "list", lambda n: n == "table"), "a list named \"table\"")
        if not table:
            return
        # Dealt face down: once every card has landed, every shown slot says so.
        def dealt():
            items = [c for c in walk(table) if c.get_role_name() == "list item"]
            return items if len(items) >= 5 and all(name(c).endswith(", face down") for c in items) else None
        slots = wait_for(dealt, "the slots are list items named \"slot N, face down\"")
        left = find(app, "push button", lambda n: n == "left card is smaller")
        right = find(app, "push button", lambda n: n == "right card is smaller")
        strip = find(app, "panel", lambda n: n == "pointer strip")
        check(left is not None and right is not None, "the arrow buttons by their names")
        if left is not None:
            said = left.get_description()
            check(said == "Lights on the side of the smaller pointed card", "an English desktop hears the arrow "
                  "described in English: " + repr(said))
        check(find(app, "push button", lambda n: n == "Näytä") is not None, "the show button by its caption")
        check(strip is not None, "the pointer strip")
        if not (slots and left and right and strip):
            return
        check(find(app, "label", lambda n: n == "Vaihtoja 0") is not None, "the swap counter with its title")

        # Put the red hand under each slot from the third on with a click read off the tree, until an arrow
        # lights (two equal cards light neither).
        lit = None
        _, strip_y = centre(strip)
        for n in range(3, len(slots) + 1):
            slot = find(table, "list item", lambda s, n=n: s.startswith("slot %d," % n))
            x, _ = centre(slot)
            subprocess.run(["xdotool", "mousemove", str(x), str(strip_y), "click", "1"], check=True)
            hand = "red hand under slot %d" % n
            wait_for(lambda: find(strip, "image", lambda s: s == hand), "a click under slot %d: \"%s\"" % (n, hand))
            wait_for(lambda: heard_that("object:property-change:accessible-name", hand), "announced: " + hand)
            lit = left if enabled(left) else right if enabled(right) else None
            if lit is not None:
                break
        if not check(lit is not None, "an arrow lights"):
            return
        other = right if lit is left else left
        lit_name, other_name = name(lit), name(other)

        # The lit arrow pressed through the accessibility action.
        del heard[:]
        names = [Atspi.Action.get_action_name(lit, i) for i in range(Atspi.Action.get_n_actions(lit))]
        if not check("Press" in names, "the arrow offers the action Press"):
            return
        Atspi.Action.do_action(lit, names.index("Press"))
        wait_for(lambda: heard_that("object:state-changed:enabled", lit_name, 0), "announced: " + lit_name + " off")
        wait_for(lambda: heard_that("object:property-change:accessible-name", "Vaihtoja 1"),
                 "announced: the swap counted, \"Vaihtoja 1\"")
        wait_for(lambda: heard_that("object:state-changed:enabled", other_name, 1),
                 "announced: " + other_name + " lights")
        check(not enabled(lit) and enabled(other), "the tree shows the other arrow lit")
    finally:
        stop(game)
        listener.deregister("object:state-changed:enabled")
        listener.deregister("object:property-change:accessible-name")


if __name__ == "__main__":
    main()
    if failures:
        print("%d failures: %s" % (len(failures), "; ".join(failures)))
    sys.exit(1 if failures else 0)
