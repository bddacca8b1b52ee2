#!/usr/bin/env python3
"""Plays a few moves by keys with the Orca screen reader running and checks what it said: the hand's chosen
slot, the hand put down and the arrow it lit, the swap counted. Orca speaks through a speech-dispatcher of
this run's own with the dummy voice, whose log of each message given to it is what is checked. Run under an
X server and a private session bus (tests/e2e/run does both); skipped with a line when Orca is missing. With
an argument after the program, the utterances are also written to that file."""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/game/vorttula"
SAVE = sys.argv[2] if len(sys.argv) > 2 else None
# A deal whose cards in slots 2 and 3 differ, so that an arrow lights.
DEAL = "5"
failures = []


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what, flush=True)
    if not cond:
        failures.append(what)
    return cond


class Speech:
    """What Orca has said so far: the messages the speech server queued, from its log."""

    MESSAGE = re.compile(r"Queueing message \|(.*)\| with priority")

    def __init__(self, path):
        self.path = path
        self.seen = 0  # utterances before this are old

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # Orca marks each word in SSML: the words alone.
        return [" ".join(html.unescape(re.sub(r"<[^>]*>", "", m.group(1))).split())
                for m in self.MESSAGE.finditer(text)]

    def mark(self):
        self.seen = len(self.all())

    def wait_quietly(self, pred, timeout):
        end = time.time() + timeout
        while time.time() < end and not any(pred(u) for u in self.all()[self.seen:]):
            time.sleep(0.1)

    def wait(self, pred, what, timeout=60.0):
        """The first new utterance pred accepts, polled until the time is up; never a fixed wait. Later
        waits hear only what came after it."""
        end = time.time() + timeout
        while True:
            new = self.all()[self.seen:]
            at = next((i for i, u in enumerate(new) if pred(u)), None)
            hit = None if at is None else new[at]
            if hit is not None:
                self.seen += at + 1  # what follows is heard after this
            if hit is not None or time.time() > end:
                check(hit is not None, what + (": " + repr(hit) if hit else " (heard: %r)" % new[-8:]))
                return hit
            time.sleep(0.1)


def stop(p):
    if p is None or p.poll() is not None:
        return
    p.terminate()
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def key(win, k):
    subprocess.run(["xdotool", "key", "--window", win, k], check=False)


def main():
    if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
        print("skip: Orca or speech-dispatcher is not installed; the screen reader check did not run")
        return
    home = tempfile.mkdtemp(prefix="vorttula-orca-")
    run = os.path.join(home, "run")
    os.makedirs(run, mode=0o700)
    conf = os.path.join(home, "speechd")
    os.makedirs(conf)
    # The dummy voice, its sound into ALSA's null device (no sound card is needed); the server logs each
    # message it is given.
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('LogLevel 5\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\nAddModule "dummy" "sd_dummy" ""\n'
                'DefaultModule dummy\n')
    spoken = os.path.join(home, "speech-dispatcher.log")
    sock = os.path.join(run, "speechd.sock")
    env = dict(os.environ, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(home, "config"),
               SPEECHD_ADDRESS="unix_socket:" + sock, LANGUAGE="en", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    speechd = orca = game = None
    speech = Speech(spoken)
    try:
        speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", home, "-c",
                                    "unix_socket", "-S", sock], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        orca = subprocess.Popen(["orca", "-u", os.path.join(home, "orca-prefs")], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not speech.wait(lambda u: u.startswith("Screen reader on"), "Orca is up and speaking", timeout=60):
            return
        speech.mark()
        game = subprocess.Popen([BIN, "--deal", DEAL], env=env)
        if not speech.wait(lambda u: u.startswith("Vorttula, VCL"), "Orca reads the game's window", timeout=60):
            return
        win = ""
        end = time.time() + 10
        while not win and time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid), "--name",
                                    "^Vorttula, VCL$"], capture_output=True, text=True).stdout.split()
            win = found[-1] if found else ""
            time.sleep(0.1)
        if not check(bool(win), "the game's window"):
            return
        subprocess.run(["xdotool", "windowfocus", "--sync", win], check=False)

        # The first deal may land before the window's bridge to the screen reader is up, and go unsaid: it
        # has landed when it is said or, at the latest, when the time is up.
        speech.wait_quietly(lambda u: "cards dealt" in u, timeout=10)
        # File, New by its key: the deal is said once it has landed.
        speech.mark()
        key(win, "ctrl+n")
        speech.wait(lambda u: u == "New game.", "Ctrl+N: a new game")
        dealt = speech.wait(lambda u: u.startswith("8 cards dealt face down."), "the new deal is said")
        if dealt:
            check("Red hand under 1, yellow under 2." in dealt, "the deal says where the hands are")
        speech.mark()
        key(win, "Right")
        speech.wait(lambda u: u.startswith("red hand to slot 2: face down"), "Right: the red hand's choice")
        key(win, "Right")
        speech.wait(lambda u: u.startswith("red hand to slot 3: face down"), "Right again: the next slot")
        speech.mark()
        key(win, "Down")
        placed = speech.wait(lambda u: u.startswith("Red hand under slot 3."), "Down: the hand put down")
        if not placed:
            return
        check(placed.endswith("Placements: 1."), "one placement for the two steps")
        lit = re.search(r"(Left|Right) card is smaller\.", placed)
        if not check(lit is not None, "an arrow lights and is said"):
            return
        check(not re.search(r"\b(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king)\b",
                            " ".join(speech.all())), "no face-down card is named")
        speech.mark()
        key(win, "Up")
        speech.wait(lambda u: u.startswith("Slots 2 and 3 swapped. Swaps: 1."), "Up: the swap lands, counted")
    finally:
        said = speech.all()
        print("Orca said:")
        for u in said:
            print("  " + u)
        if SAVE:
            with open(SAVE, "w", encoding="utf-8") as f:
                f.write("\n".join(said) + "\n")
        for p in (game, orca, speechd):
            stop(p)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
    if failures:
        print("%d failures: %s" % (len(failures), "; ".join(failures)))
    sys.exit(1 if failures else 0)
