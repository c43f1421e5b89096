"""What a screen reader meets, read through AT-SPI: run by atspi_test.sh against the real
program, with Debian's python3 and pyatspi. Keys go in as real X events through xdotool.
    usage: atspi_check.py PROGRAM-LOG COMMAND...
The check starts the program (COMMAND) itself, once the registry lists its event listeners."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from a11y_registry import plain, registered_events

events = []
program = None
LISTENED = ("object:property-change:accessible-description", "object:state-changed:focused")


def record(event):
    events.append((event.type, event.source.name if event.source else "", event.any_data))


def pump(seconds=0.0):
    """Lets the events that have come in reach record()."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("the program's windows, and the keyboard focus:\n" + x_windows(), file=sys.stderr)
    sys.exit(1)


def xdotool(*args):
    """What xdotool answers to a question about the X server's windows."""
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def x_windows():
    """The program's shown X windows with their names, and which window X gives the keys to:
    what a key that went nowhere needs to be understood."""
    lines = [f"  {w} {xdotool('getwindowname', w)!r}"
             for w in xdotool("search", "--onlyvisible", "--class", "gridora").split()]
    return "\n".join(lines + [f"  focus: {xdotool('getwindowfocus', '-f') or 'none'}"])


def wait_for(what, test, seconds=30):
    """Polls test until it gives a true value; half a minute at most, a hang guard, and no
    longer than the program lives."""
    end = time.monotonic() + seconds
    while True:
        pump()
        result = test()
        if result:
            return result
        if program is not None and program.poll() is not None:
            result = test()
            if result:
                return result
            fail(f"the program ended with status {program.returncode} while waiting for {what}")
        if time.monotonic() >= end:
            fail(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.05)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridora":
            return app
    return None


def top(app, role, name=None):
    """The shown window of that role and name; a dialog once shown stays listed, hidden."""
    for window in app:
        if (window is not None and window.getRoleName() == role
                and (name is None or window.name == name)
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def find(node, role, name):
    for n in walk(node):
        if n.getRoleName() == role and n.name == name:
            return n
    return None


def focused(app):
    for n in walk(app):
        if n.getState().contains(pyatspi.STATE_FOCUSED):
            return n
    return None


def press(node, kind="Press"):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if kind not in names:
        fail(f"{node.name!r} offers no {kind} action, only {names}")
    action.doAction(names.index(kind))


def x_window(title):
    out = xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
    return out[0] if out else None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def key_held(name):
    """A key with whatever modifiers are held down."""
    subprocess.run(["xdotool", "key", name], check=True)


def keys(window, window_title, *names):
    """Gives the window the focus and, once the program has made it its active window, sends
    it the keys, which X delivers in order. (A key that comes before the activation goes to
    no window.)"""
    x_id = wait_for(f"the X window {window_title!r}", lambda: x_window(window_title))
    subprocess.run(["xdotool", "windowfocus", "--sync", x_id], check=True)
    wait_for(f"{window_title!r} to be the active window with the keyboard",
             lambda: ready(window, x_id))
    for name in names:
        key(name)


def ready(window, x_id):
    """The window active in the program and X's keyboard focus still on it: a window that
    closed just before can have moved the focus after it was given."""
    return (window.getState().contains(pyatspi.STATE_ACTIVE)
            and xdotool("getwindowfocus", "-f") == x_id)


def menu_open():
    """An open menu is a second shown window of the program named like the main one (a
    search by class finds it where a search by name does not)."""
    ids = xdotool("search", "--onlyvisible", "--class", "gridora").split()
    names = [xdotool("getwindowname", w) for w in ids]
    return names.count("Gridora") >= 2


def descriptions(cells):
    return [c.description for c in cells]


def main():
    global program
    log_path, command = sys.argv[1], sys.argv[2:]
    for kind in LISTENED:
        pyatspi.Registry.registerEventListener(record, kind)
    wait_for("the registry to list the event listeners",
             lambda: {plain(k) for k in LISTENED} <= registered_events())
    with open(log_path, "wb") as log:
        program = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT)
    try:
        check()
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait()


def check():
    app = wait_for("the program on the accessibility bus", application)
    main_window = wait_for("the main window", lambda: top(app, "frame", "Gridora"))

    # The tree: the board and its nine cells, the three buttons, the information panel.
    board = find(main_window, "panel", "Board")
    if board is None:
        fail("no panel named Board")
    cells = [c for c in board if c is not None]
    names = [c.name for c in cells]
    expected = [f"Row {r}, column {c}" for r in (1, 2, 3) for c in (1, 2, 3)]
    if names != expected or {c.getRoleName() for c in cells} != {"push button"}:
        fail(f"the board holds {names}")
    if descriptions(cells) != ["empty"] * 9:
        fail(f"the empty board reads {descriptions(cells)}")
    for name in ("Help", "New game", "Close"):
        if find(main_window, "push button", name) is None:
            fail(f"no button {name!r}")
    if find(main_window, "panel", "Information") is None:
        fail("no Information panel")

    # The keyboard cursor is the accessible focus: Tab from Close reaches the board's first
    # cell, and the arrows move the focus from cell to cell.
    keys(main_window, "Gridora", "Tab", "Tab", "Tab")
    wait_for("the focus on Row 1, column 1",
             lambda: (focused(app) or main_window).name == "Row 1, column 1")
    keys(main_window, "Gridora", "Down", "Right", "Right")
    wait_for("the focus on Row 2, column 3",
             lambda: (focused(app) or main_window).name == "Row 2, column 3")
    cell = focused(app)
    if cell.description != "empty":
        fail(f"the focused cell reads {cell.description!r}")
    # Events come over the bus a while after the state they tell of, slowest in the
    # sanitizer build.
    wait_for("a focus event for Row 2, column 3",
             lambda: any(t.startswith("object:state-changed:focused") and n == "Row 2, column 3"
                         and d for t, n, d in events))

    # A cell played through its Press action; the computer's reply shows in a description,
    # and both marks are announced.
    events.clear()
    press(cells[4])
    wait_for("the computer's reply",
             lambda: descriptions(cells).count("zero") == 1 and cells[4].description == "cross")
    reply = descriptions(cells).index("zero")
    def announced():
        return {n for t, n, d in events if t == "object:property-change:accessible-description"}

    wait_for("both marks announced", lambda: {cells[4].name, cells[reply].name} <= announced())

    # Settings: every group and radio item has its own name. Two persons, then a won game.
    keys(main_window, "Gridora", "ctrl+s")
    settings = wait_for("the Settings dialog", lambda: top(app, "dialog", "Settings"))
    for role, name in (("panel", "Player 1"), ("panel", "Figures"), ("panel", "Player 2"),
                       ("panel", "Level"), ("panel", "Move"), ("radio button", "Crosses"),
                       ("radio button", "Zeroes"), ("radio button", "Computer"),
                       ("radio button", "Human"), ("radio button", "Easiest"),
                       ("radio button", "Normal"), ("radio button", "Strongest"),
                       ("radio button", "Player1"), ("radio button", "Player2"),
                       ("text", "Name:")):
        if find(settings, role, name) is None:
            fail(f"Settings holds no {role} named {name!r}")
    figures = find(settings, "panel", "Figures")
    player1 = [n for n in walk(settings) if n.name == "Player 1"]
    if len(player1) != 1:
        fail(f"{len(player1)} controls of Settings read 'Player 1'")
    press(find(settings, "radio button", "Human"), "Toggle")
    wait_for("Human checked", lambda: find(settings, "radio button", "Human").getState()
             .contains(pyatspi.STATE_CHECKED))
    press(find(settings, "push button", "OK"))
    wait_for("Settings to close", lambda: top(app, "dialog", "Settings") is None)
    del figures
    wait_for("the new game's empty board", lambda: descriptions(cells) == ["empty"] * 9)

    # Player1 completes the top row with the key 3; the message is an alert, titled, with its text.
    for k in (0, 3, 1, 4):
        press(cells[k])
        wait_for(f"the mark on cell {k + 1}", lambda k=k: cells[k].description != "empty")
    keys(main_window, "Gridora", "3")
    alert = wait_for("the winner message", lambda: top(app, "alert"))
    if alert.name != "Information":
        fail(f"the alert is named {alert.name!r}")
    if find(alert, "label", "Player1 has won!") is None:
        fail("the alert holds no label with its text")
    ok = find(alert, "push button", "OK")
    if ok is None or not ok.getState().contains(pyatspi.STATE_FOCUSED):
        fail("OK does not have the focus in the winner message")
    line = [c.description for c in cells[:3]]
    if line != ["cross, in the winning line"] * 3:
        fail(f"the winning line reads {line}")
    if cells[3].description != "zero":
        fail(f"a cell off the line reads {cells[3].description!r}")
    keys(alert, "Information", "Return")
    wait_for("the message to close", lambda: top(app, "alert") is None)

    # The About box, read out as an alert, and its mail address a link that Tab reaches.
    # Alt is held until the menu is open, as a hand does.
    keys(main_window, "Gridora")
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    key_held("h")
    wait_for("the Help menu to open", menu_open)
    subprocess.run(["xdotool", "keyup", "alt"], check=True)
    key_held("a")  # to the open menu, which has the keyboard
    about = wait_for("the About box", lambda: top(app, "alert", 'About "Gridora"'))
    link = [n for n in walk(about) if n.getRoleName() == "link"]
    if len(link) != 1 or "@" not in link[0].name:
        fail(f"the About box holds the links {[n.name for n in link]}")
    keys(about, "About", "Tab")
    wait_for("the focus on the mail link",
             lambda: link[0].getState().contains(pyatspi.STATE_FOCUSED))
    keys(about, "About", "Tab", "Return")  # back to OK, which closes the box
    wait_for("the About box to close", lambda: top(app, "alert", 'About "Gridora"') is None)

    # The help viewer is a window with its title.
    keys(main_window, "Gridora", "F1")
    wait_for("the help window", lambda: top(app, "frame", "Gridora Help"))
    print("PASS: names, roles, focus, actions, descriptions and the alert as expected")


if __name__ == "__main__":
    main()
