#!/usr/bin/env python3
"""Plays the real game under a private X server with xdotool and checks what the screen shows."""
import os
import subprocess
import sys
import time

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/game/vorttula"
SHOTS = os.environ.get("E2E_SHOTS")  # a folder to keep the screenshots in, if set
GREEN = (0, 159, 0)
failures = []


def sh(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout.strip()


def xdo(*args):
    return sh("xdotool", *[str(a) for a in args])


class Screen:
    def __init__(self, name):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            subprocess.run(["convert", "ppm:-", os.path.join(SHOTS, name + ".png")], input=data, check=True)
        parts, pos = [], 0
        while len(parts) < 4:  # P6, width, height, maxval
            while data[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            parts.append(data[pos:end])
            pos = end
        self.w, self.h = int(parts[1]), int(parts[2])
        self.px = data[pos + 1:]

    def at(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.px[i:i + 3])

    def crop(self, x, y, w, h):
        return [self.at(x + i, y + j) for j in range(h) for i in range(w)]


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what, flush=True)
    if not cond:
        failures.append(what)


def wait_for(pred, what, timeout=8.0):
    end = time.time() + timeout
    while time.time() < end:
        if pred():
            check(True, what)
            return True
        time.sleep(0.1)
    check(False, what)
    return False


def window_named(name, pid=None):
    """The first visible window whose name is exactly name, or None."""
    args = ["xdotool", "search", "--all", "--onlyvisible"] + (["--pid", str(pid)] if pid else [])
    args += ["--name", f"^{name}$"]  # the pattern comes last; --all: every condition must hold
    out = sh(*args, check=False)
    return out.split("\n")[0] if out else None


def net_wm_name(win):
    """The title a window manager shows: _NET_WM_NAME, not the older WM_NAME that xdotool searches."""
    out = sh("xprop", "-id", win, "_NET_WM_NAME", check=False)
    return out.split(" = ", 1)[1].strip().strip('"') if " = " in out else None


def geometry(win):
    """x, y, width, height of a window on the screen."""
    out = sh("xdotool", "getwindowgeometry", win)
    x, y = (int(v) for v in out.split("Position: ")[1].split(" ")[0].split(","))
    w, h = (int(v) for v in out.split("Geometry: ")[1].split()[0].split("x"))
    return x, y, w, h


class Game:
    def __init__(self, env=None, find_client=True):
        self.proc = subprocess.Popen([BIN], env=env)
        self.win = None
        end = time.time() + 10
        while time.time() < end and not self.win:
            self.win = window_named("Vorttula, VCL", self.proc.pid)
            time.sleep(0.1)
        if not self.win:
            raise SystemExit("the game window did not appear")
        # No window manager runs here: give the new window the keyboard as one would.
        xdo("windowfocus", "--sync", self.win)
        self.wx, self.wy, self.ww, self.wh = geometry(self.win)
        if find_client:
            self.find_client()

    def find_client(self):
        # The client area starts below the menu bar, with the white top line of the raised panel.
        end = time.time() + 10
        self.cy = None
        while self.cy is None and time.time() < end:
            s = Screen("start")
            for y in range(self.wy, self.wy + 80):
                if s.at(self.wx + 300, y) == (255, 255, 255) and s.at(self.wx + 300, y + 1) == GREEN:
                    self.cy = y
                    break
            time.sleep(0.1)
        if self.cy is None:
            raise SystemExit("cannot find the client area")
        self.cx = self.wx

    def pt(self, x, y):
        return self.cx + x, self.cy + y

    def click(self, x, y, button=1):
        xdo("mousemove", *self.pt(x, y))
        xdo("click", button)

    def drag(self, x, y, tx, ty, steps=12):
        xdo("mousemove", *self.pt(x, y))
        xdo("mousedown", 1)
        for k in range(1, steps + 1):
            xdo("mousemove", *self.pt(x + (tx - x) * k // steps, y + (ty - y) * k // steps))
            time.sleep(0.02)
        shot = Screen("dragging")
        xdo("mouseup", 1)
        return shot

    def keys(self, *ks):
        for k in ks:
            # The key that closes a window may leave nothing to take its release: not an error.
            sh("xdotool", "key", "--window", self.win, k, check=False)
            time.sleep(0.4)  # a menu must be up before its item's key comes

    def menu(self, top, item):
        """Chooses a menu item by its accelerators, once, as a player does."""
        self.keys(top, item)

    def slot_kind(self, s, k, y=1):
        """'back', 'face' or 'empty' for the card in visual slot k of the table."""
        px = s.crop(self.cx + 1 + 73 * k + 4, self.cy + y + 8, 60, 80)
        green = sum(1 for p in px if p == GREEN) / len(px)
        blue = sum(1 for p in px if p[2] > p[0] + 40 and p[2] > p[1] + 40) / len(px)
        if green > 0.9:
            return "empty"
        return "back" if blue > 0.5 else "face"

    def row(self, s):
        return [self.slot_kind(s, k) for k in range(8)]

    def slot_pixels(self, s, k):
        return s.crop(self.cx + 1 + 73 * k, self.cy + 1, 71, 96)


def main():
    g = Game()
    check(net_wm_name(g.win) == "Vorttula, VCL", "the title bar reads the caption alone: " + str(net_wm_name(g.win)))
    check((g.wx, g.wy) == (253, 256), f"the window opens at its designed place 253, 256: {g.wx}, {g.wy}")
    wait_for(lambda: g.row(Screen("dealt")) == ["back"] * 8, "start-up deals 8 backs into the first 8 slots")

    g.keys("alt+n")  # "&Näytä"
    wait_for(lambda: g.row(Screen("faces")) == ["face"] * 8, "Näytä turns the faces up")

    g.menu("alt+o", "5")  # Cards &5
    wait_for(lambda: g.row(Screen("five")) == ["back"] * 5 + ["empty"] * 3, "Cards 5 deals 5, back up again")
    g.keys("alt+n")
    wait_for(lambda: g.row(Screen("five-faces")) == ["face"] * 5 + ["empty"] * 3, "Näytä shows the five faces")

    # A card to Roskis (the waste pile at client 352,199) and back to its slot.
    before = g.slot_pixels(Screen("before-drag"), 2)
    g.drag(1 + 73 * 2 + 30, 40, 352 + 40, 199 + 40)
    wait_for(lambda: g.slot_kind(Screen("to-roskis"), 2) == "empty", "a card dragged to Roskis leaves its slot")
    g.drag(352 + 40, 199 + 40, 1 + 73 * 2 + 30, 40)
    wait_for(lambda: g.slot_pixels(Screen("back-from-roskis"), 2) == before, "and dragged back it lands in the slot")

    # The red mark dragged from under the first slot to under the fourth, dropped on the strip.
    shot = g.drag(1 + 24, 98 + 60, 1 + 73 * 3 + 36, 98 + 60)
    dot = shot.crop(g.cx + 73 * 3 + 36 - 24, g.cy + 98 + 60 - 60, 8, 8)
    check(any(p[0] > 200 and p[1] < 60 and p[2] < 60 for p in dot), "the drag shows its red marker dot")
    s = Screen("pointer")
    mark = s.crop(g.cx + 1 + 73 * 3 + 10, g.cy + 98 + 30, 28, 40)
    check(sum(1 for p in mark if p == (255, 0, 0)) > 100, "the red mark snaps under the fourth slot")

    # Yellow mark by a right press under another slot whose card differs (equal values light no arrow);
    # then the swap through Vaihto with the lit arrow.
    def dark(s, left):  # a lit arrow is drawn in black, a disabled one in grey
        return sum(1 for p in s.crop(g.cx + left + 4, g.cy + 208 + 4, 49, 41) if sum(p) < 150)
    for other in (4, 0, 1, 2):
        g.click(1 + 73 * other + 60, 98 + 50, button=3)
        time.sleep(0.3)
        s = Screen("pointed")
        if max(dark(s, 488), dark(s, 552)) > 50:
            break
    check(max(dark(s, 488), dark(s, 552)) > 50 and min(dark(s, 488), dark(s, 552)) == 0, "exactly one arrow is lit")
    a, b = g.slot_pixels(s, 3), g.slot_pixels(s, other)
    g.click((488 if dark(s, 488) > dark(s, 552) else 552) + 28, 208 + 24)
    wait_for(lambda: (lambda s: g.slot_pixels(s, 3) == b and g.slot_pixels(s, other) == a)(Screen("swapped")),
             "a swap through Vaihto leaves the two cards exchanged", timeout=12)

    g.menu("alt+h", "a")
    wait_for(lambda: window_named("About", g.proc.pid) is not None, "Help About opens the About box")
    about = window_named("About", g.proc.pid)
    if about:
        check(net_wm_name(about) == "About", "the About box's title bar reads its caption: " + str(net_wm_name(about)))
        check(sh("xdotool", "getwindowfocus") == about, "the About box has the keyboard")
        xdo("key", "--window", about, "Return")
    wait_for(lambda: window_named("About", g.proc.pid) is None, "Enter closes the About box")
    wait_for(lambda: sh("xdotool", "getwindowfocus") == g.win, "the main window has the keyboard back", timeout=3)

    # Menu keys right after the About box, with nothing clicked in between.
    g.menu("alt+o", "6")  # Cards &6
    wait_for(lambda: g.row(Screen("six")) == ["back"] * 6 + ["empty"] * 2, "Cards 6 by its keys after About")

    g.menu("alt+f", "x")
    try:
        rc = g.proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        g.proc.kill()
        rc = None
    check(rc == 0, "File Exit ends the program with status 0")

    demonstration()

    # At twice the scale the designed place lies mostly off this 1280 x 1024 screen: the window must fit.
    big = Game(env={**os.environ, "QT_SCALE_FACTOR": "2"}, find_client=False)
    sw, sh_ = (int(v) for v in sh("xdotool", "getdisplaygeometry").split())
    x, y, w, h = big.wx, big.wy, big.ww, big.wh
    check(w > 1200 and x >= 0 and y >= 0 and x + w <= sw and y + h <= sh_,
          f"at twice the scale the window lies on the {sw} x {sh_} screen: {w} x {h} at {x}, {y}")
    big.proc.terminate()
    big.proc.wait(timeout=5)

    print(f"{count_checks[0] - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


LEARNED = (40, 90, 200)  # the coach's bar of bits learned
HIGHLIGHT = (51, 142, 199)  # a menu's lit item


def bits_bar(s, win):
    """Pixels of the coach's bits bar: (learned, still to learn) within the coach window."""
    x, y, w, h = geometry(win)
    learned = left = 0
    for j in range(y, y + h):
        row = s.crop(x, j, w, 1)
        if LEARNED not in row:
            continue
        a = row.index(LEARNED)
        frame = [i for i, p in enumerate(row) if p == (96, 96, 96) and i > a]  # the bar's right edge
        if not frame:
            continue  # the legend's square
        b = max(frame)
        learned += sum(1 for p in row[a:b] if p == LEARNED)
        left += sum(1 for p in row[a:b] if p == (255, 255, 255))
    return learned, left


def demonstration():
    """Learn, Demonstrate, Fewest comparisons on five cards, fast, to the end; then the row is in order."""
    g = Game()
    wait_for(lambda: g.row(Screen("demo-dealt")) == ["back"] * 8, "the start-up deal lands")
    g.menu("alt+o", "5")
    wait_for(lambda: g.row(Screen("demo-five")) == ["back"] * 5 + ["empty"] * 3, "Cards 5 deals 5 for the demonstration")
    xdo("windowfocus", "--sync", g.win)
    xdo("mousemove", 0, 0)  # a pointer over the menus would choose its own item
    g.menu("alt+l", "f")  # "Demonstrate &fast"
    # The fourth strategy, Fewest comparisons; the submenu has the keyboard, so its keys go where it is.
    g.menu("alt+l", "d")
    for k in ("Down", "Down", "Down"):
        xdo("key", k)
        time.sleep(0.3)
    # Return does not always reach a submenu here: the item is pressed where it is lit, the rightmost
    # stretch of the menu's highlight.
    s = Screen("demo-menu")
    lit = [(x, y) for y in range(0, s.h, 2) for x in range(s.w - 1, 0, -4) if s.at(x, y) == HIGHLIGHT]
    if lit:
        right = max(x for x, _ in lit)
        ys = [y for x, y in lit if x == right]
        xdo("mousemove", right - 40, (min(ys) + max(ys)) // 2)
        xdo("click", 1)
    coach = None
    end = time.time() + 8
    while not coach and time.time() < end:
        coach = window_named("Coach", g.proc.pid)
        time.sleep(0.1)
    check(coach is not None, "the coach opens for the demonstration")
    if not coach:
        g.proc.kill()
        return
    first = bits_bar(Screen("demo-start"), coach)
    wait_for(lambda: bits_bar(Screen("demo-during"), coach)[0] > first[0], "the demonstration learns as it goes")
    wait_for(lambda: (lambda b: b[0] > 0 and b[1] == 0)(bits_bar(Screen("demo-end"), coach)),
             "the coach's bar fills: every bit of the order learned", timeout=60)
    # The last swaps land: the table and the counters stay still; then the marks, placed by hand on each
    # neighbouring pair, never light the right arrow.
    def still():
        a = Screen("demo-settling").crop(g.cx, g.cy, 640, 360)
        time.sleep(2)
        return Screen("demo-settled").crop(g.cx, g.cy, 640, 360) == a
    wait_for(still, "the demonstration ends and the table rests", timeout=60)
    lit_left = []
    for k in range(4):
        g.click(1 + 73 * k + 36, 98 + 50, button=1)
        g.click(1 + 73 * (k + 1) + 36, 98 + 50, button=3)
        ok = False
        end = time.time() + 3  # the window repaints in its own time
        while not ok and time.time() < end:
            time.sleep(0.2)
            s = Screen(f"demo-pair-{k}")
            ink = [sum(1 for p in s.crop(g.cx + left + 4, g.cy + 208 + 4, 49, 41) if sum(p) < 150) for left in (488, 552)]
            ok = ink[1] == 0  # the right arrow, lit for a smaller right-hand card, stays grey; equal cards light neither
        lit_left.append(ok)
    check(all(lit_left), f"after the demonstration the five cards lie in order: {lit_left}")
    g.proc.terminate()
    g.proc.wait(timeout=5)


count_checks = [0]
_check = check


def check(cond, what):  # noqa: F811 - counts every check
    count_checks[0] += 1
    _check(cond, what)


if __name__ == "__main__":
    sys.exit(main())
