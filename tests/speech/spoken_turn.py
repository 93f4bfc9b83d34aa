#!/usr/bin/python3
"""Plays one turn of Kor-Vex by keyboard with the Orca screen reader listening,
and writes what Orca spoke to OUTPUT. In English it also checks that the dice
of each roll, the hold and the entry were spoken, and exits 1 when not.

Everything runs in a world of its own: a virtual X server, a private D-Bus
session (with its own accessibility bus), a fresh home folder; all of it is
stopped at the end, whatever happens.

    spoken_turn.py GAME LANGUAGE OUTPUT [--opponent]

With --opponent, a computer player takes its turn after the player's entry,
shown at once, and its sentence must be spoken too.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Each step waits for speech at most this long; the whole run is bounded by
# the test's own timeout as well.
STEP_SECONDS = 20


class World:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="korvex-speech-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "SESSION_MANAGER"):
            self.env.pop(name, None)
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        NO_AT_BRIDGE="0", GTK_A11Y="atspi")

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def start_display(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + STEP_SECONDS
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Speech:
    """What Orca speaks, read from its debug file as it grows."""

    def __init__(self, path):
        self.path = path
        self.read = 0
        self.lines = []

    def wait_for(self, pattern):
        """The first new utterance that matches `pattern`, or None when Orca
        says nothing of the kind within a step's time."""
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            for line in self.new_lines():
                match = re.search(pattern, line)
                if match:
                    return match
            time.sleep(0.1)
        return None

    def wait_for_log(self, text):
        """Whether Orca's debug file says `text` within a step's time."""
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            if os.path.exists(self.path):
                with open(self.path, "rb") as log:
                    if text.encode() in log.read():
                        return True
            time.sleep(0.1)
        return False

    def new_lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.read)
                text = log.read()
        except FileNotFoundError:
            return []
        # Only whole lines: Orca may be writing the last one.
        text = text[:text.rfind(b"\n") + 1]
        self.read += len(text)
        # Each line ends with the voice, a dict: the utterance may hold quotes.
        lines = re.findall(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*\{[^{}]*\}$", text.decode("utf-8", errors="replace"),
                           re.MULTILINE)
        self.lines += lines
        return lines


def key(world, name):
    subprocess.run(["xdotool", "key", name], env=world.env, check=True, timeout=STEP_SECONDS)


def die_faces(world):
    """The faces of the five dice, as the hold buttons name them."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kor-vex":
            buttons = pyatspi.findAllDescendants(app, lambda o: re.match(r"Die \d: ", o.name or ""))
            names = sorted(b.name for b in buttons)
            return [FACES.index(re.match(r"Die \d: (\w+)", n).group(1)) + 1 for n in names]
    return []


# Orca itself, with its debug file written line by line, so that what it
# speaks can be read as it speaks it and not when a buffer fills.
ORCA = """
import builtins, runpy, sys
log, prefs = sys.argv[1:3]
plain_open = builtins.open
def open(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open
sys.argv = ["orca", "--replace", "--debug-file", log, "-u", prefs]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

FACES = ["one", "two", "three", "four", "five", "six"]

# One turn by keyboard, as the help tells it: what is pressed, and what must
# then be spoken (English). A failed step ends the run.
TURN = [
    ("Return", r"Rolled (\d) (\d) (\d) (\d) (\d)\. Held: none\. 2 rolls left\."),
    ("3", r"Die 3, (\w+), held\."),
    ("Return", r"Rolled (\d) (\d) (\d) (\d) (\d)\. Held: dice 3\. 1 roll left\."),
    ("Return", r"Rolled (\d) (\d) (\d) (\d) (\d)\. Held: dice 3\. No rolls left\."),
    ("space", r"(\w[\w -]*): (\d+) entered\. Total (\d+)\."),
]


# A computer player's turn, told in one sentence after the player's entry.
COMPUTER_TURN = (r"Ada rolled \d \d \d \d \d(, kept( none|[\d ]+), rolled \d \d \d \d \d)*"
                 r", (entered [\w -]+ for \d+|scratched [\w -]+)\.")


def choose_opponent(world):
    """One computer player, its turns shown at once, as Options > Opponents... keeps it."""
    folder = os.path.join(world.env["XDG_CONFIG_HOME"], "kor-vex")
    os.makedirs(folder)
    with open(os.path.join(folder, "kor-vex.conf"), "w", encoding="utf-8") as conf:
        conf.write("[opponents]\nspeed=instant\n1\\name=Ada\n1\\level=good\nsize=1\n")


def play(world, speech, check, turn):
    """Plays the turn; returns the faults found."""
    faults = []
    if not speech.wait_for(r"Kor-Vex"):
        return ["the game window was never spoken"]
    rolled = []
    for pressed, expected in turn:
        key(world, pressed)
        if not check:
            time.sleep(2)
            speech.new_lines()
            continue
        match = speech.wait_for(expected)
        if match is None:
            faults.append("after %s nothing like %r was spoken" % (pressed, expected))
            break
        if expected.startswith("Rolled"):
            rolled = [int(d) for d in match.groups()]
            faces = die_faces(world)
            if rolled != faces:
                faults.append("spoken dice %s, the dice show %s" % (rolled, faces))
        elif pressed == "3" and FACES.index(match.group(1)) + 1 != rolled[2]:
            faults.append("die 3 spoken as %s, rolled %d" % (match.group(1), rolled[2]))
        elif pressed == "space" and int(match.group(2)) != int(match.group(3)):
            faults.append("the first entry, %s, is not the total %s" % (match.group(2), match.group(3)))
    return faults


def main():
    # A run stopped from outside still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    game, language, output = sys.argv[1], sys.argv[2], sys.argv[3]
    opponent = sys.argv[4:] == ["--opponent"]
    check = language.startswith("en")
    world = World()
    turn = TURN
    if opponent:
        choose_opponent(world)
        pressed, expected = TURN[-1]
        turn = TURN[:-1] + [(pressed, expected + r".*" + COMPUTER_TURN)]
    faults = ["the run did not finish"]
    speech = Speech(os.path.join(world.folder, "orca.log"))
    try:
        world.start_display()
        world.start_bus()
        world.start(["/usr/bin/python3", "-c", ORCA, speech.path, os.path.join(world.folder, "orca")],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not speech.wait_for_log("DEFAULT: activating script"):
            raise RuntimeError("Orca did not start")
        world.env.update(LANG=language, LANGUAGE="", LC_ALL="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        os.environ.update(DISPLAY=world.env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=world.env["DBUS_SESSION_BUS_ADDRESS"])
        os.chdir(world.folder)
        world.start([game, "-platform", "xcb"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # With no window manager, the game's window is given the keyboard by hand.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kor-Vex$", "windowfocus", "--sync"],
                       env=world.env, check=True, timeout=STEP_SECONDS, stdout=subprocess.DEVNULL)
        faults = play(world, speech, check, turn)
    finally:
        speech.new_lines()
        with open(output, "w", encoding="utf-8") as out:
            out.write("\n".join(speech.lines) + "\n")
        if os.environ.get("KORVEX_ORCA_LOG"):
            shutil.copy(speech.path, os.environ["KORVEX_ORCA_LOG"])
        world.stop()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
