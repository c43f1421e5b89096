"""What a blind player hears: run by orca_test.sh, with Orca already started. Starts the game,
presses real X keys through xdotool and waits for Orca to say the expected words, read from
the "SPEECH OUTPUT" lines of Orca's debug log. Every check waits for speech, never for time.
  usage: orca_check.py GRIDORA LANGUAGE WORK ORCA-PID"""
import os
import re
import subprocess
import sys
import time

from a11y_registry import plain, registered_events

exe, language, work, orca_pid = sys.argv[1:5]
log_path = os.path.join(work, "orca.log")

# The game's own words in each language checked; Orca's words come in Orca's language.
WORDS = {
    "en": {
        "locale": "C.UTF-8", "alt": r"^left alt",
        "ready": r"^Screen reader on",
        "mark": r"{figure}, row {row}, column {column}\.",
        "cross": "Cross", "zero": "Zero",
        "turn": r"Move for: {name}\.",
        "player1": "Player1", "player2": "Player2", "computer": "Computer", "normal": "Normal",
        "taken": r"Row {row}, column {column} is taken\.",
        "over": r"The game is over\.",
        "new": r"New game\.",
        "status": r"Crosses: Player1\. Zeroes: Computer\. Move for: Player1\. Level: Normal\.",
        "line": r"Winning line: row 1, column 1; row 1, column 2; row 1, column 3\.",
        "settings": r"^Settings", "figures": r"^Figures", "crosses": r"^Crosses",
        "opponent": r"^Opponent", "human": r"^Human", "move_group": r"^Move",
        "title": r"Information", "won": r"^Player1 has won!", "draw": r"^Draw!",
        "about": r'About "Gridora"', "about_key": "a",
        "about_text": r"^Version \d[\d.]*\. © \d{4} .+\. Programming and idea: .+\. Email: \S+@",
        "contents": r"Contents", "help_menu": r"Help menu",
        "topic": r"^Playing Gridora", "next_line": r"^The board",
        "help": r"Gridora Help", "link": r"Link: .+",
        "settings_topic": r"^Settings\.?$", "settings_line": r"^The Settings window opens",
        "setting_cell": r"^Setting", "player1_cell": r"^Player 1",
        "name": "Player1", "paragraph_line": r"^The main window shows",
        "topic_link": r"Link: The computer's levels\.?$", "link_before": r"Link: Settings\.?$",
    },
    "de": {
        "locale": "de_DE.UTF-8", "alt": r"^Alt",
        "ready": r"^Bildschirmleser an",
        "mark": r"{figure}, Zeile {row}, Spalte {column}\.",
        "cross": "Kreuz", "zero": "Kreis",
        "turn": r"Am Zug: {name}\.",
        "player1": "Spieler1", "player2": "Spieler2", "computer": "Computer", "normal": "Normal",
        "taken": r"Zeile {row}, Spalte {column} ist besetzt\.",
        "over": r"Das Spiel ist vorbei\.",
        "new": r"Neues Spiel\.",
        "status": r"Kreuze: Spieler1\. Kreise: Computer\. Am Zug: Spieler1\. Stufe: Normal\.",
        "line": r"Gewinnreihe: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3\.",
        "settings": r"^Einstellungen", "figures": r"^Zeichen", "crosses": r"^Kreuze",
        "opponent": r"^Gegner", "human": r"^Mensch", "move_group": r"^Beginnt",
        "title": r"Information", "won": r"^Spieler1 hat gewonnen!", "draw": r"^Unentschieden!",
        "about": r"Info zu „Gridora“", "about_key": "b",
        "about_text": r"^Version \d[\d.]*\. © \d{4} .+\. Programmierung und Idee: .+\. \S+: \S+@",
        "contents": r"Inhalt", "help_menu": r"Menü Hilfe",
        "topic": r"^Gridora spielen", "next_line": r"^Das Spielfeld",
        "help": r"Gridora-Hilfe", "link": r"Verweis: .+",
        "settings_topic": r"^Einstellungen\.?$", "settings_line": r"^Das Fenster Einstellungen öffnet sich",
        "setting_cell": r"^Einstellung", "player1_cell": r"^Spieler 1",
        "name": "Spieler1", "paragraph_line": r"^Das Hauptfenster zeigt",
        "topic_link": r"Verweis: Die Stufen des Computers\.?$", "link_before": r"Verweis: Einstellungen\.?$",
    },
    # The Arabic run checks the start-up sentence, the name fields and the help; Orca speaks
    # Arabic there too.
    "ar": {
        "locale": "ar_EG.UTF-8", "ready": r".", "rtl": True,
        "settings": r"^الإعدادات", "figures": r"^الرمز",
        "help": r"تعليمات Gridora", "topic": r"^اللعب في Gridora", "next_line": r"^اللوحة",
        "name": "لاعب1", "paragraph_line": r"^تعرض النافذة الرئيسية",
        "new": r"لعبة جديدة\.", "turn": r"الدور: {name}\.", "player1": "لاعب1",
        "topic_link": r"رابط: مستويات الحاسوب\.?$", "link_before": r"رابط: الإعدادات\.?$",
    },
}[language]

spoken = []  # every utterance so far
seen = 0  # how many of them the checks have used up
offset = 0
game = None
line_pattern = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\})?\s*$")


def read_speech():
    global offset
    try:
        with open(log_path, "rb") as f:
            f.seek(offset)
            chunk = f.read()
    except FileNotFoundError:
        return
    end = chunk.rfind(b"\n")
    if end < 0:
        return
    offset += end + 1
    for line in chunk[: end + 1].decode("utf-8", "replace").splitlines():
        m = line_pattern.search(line)
        if m:
            spoken.append(m.group(1))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("Orca said lately:\n  " + "\n  ".join(spoken[-25:]), file=sys.stderr)
    print("and saw lately:\n  " + "\n  ".join(windows_and_focus()[-12:]), file=sys.stderr)
    sys.exit(1)


def windows_and_focus():
    """The window and focus events Orca's log shows: what a missed announcement needs."""
    event = re.compile(r"EVENT MANAGER: (window:\S+|focus:|object:state-changed:focused) for")
    try:
        with open(log_path, errors="replace") as log:
            return [line.strip() for line in log if event.search(line)]
    except OSError:
        return []


def hear(what, *patterns, seconds=30):
    """Waits until Orca has said each pattern, in this order, since the last check."""
    global seen
    end = time.monotonic() + seconds
    want = [re.compile(p) for p in patterns]
    while True:
        read_speech()
        i, k = seen, 0
        while i < len(spoken) and k < len(want):
            if want[k].search(spoken[i]):
                k += 1
            i += 1
        if k == len(want):
            print(f"ok: {what}: " + " | ".join(spoken[seen:i]), flush=True)
            seen = i
            return
        if game is not None and game.poll() is not None:
            fail(f"the game exited (code {game.returncode}) while waiting for {what}")
        if not os.path.exists(f"/proc/{orca_pid}"):
            fail(f"Orca exited while waiting for {what}")
        if time.monotonic() > end:
            fail(f"{what}: Orca did not say {patterns[k]!r}")
        time.sleep(0.05)


def read_down_to(what, pattern, most=8):
    """Presses Down until Orca has said pattern: how many lines come first depends on how wide
    the help window could open on the screen."""
    global seen
    want = re.compile(pattern)
    base = seen
    for _ in range(most):
        key("Down")
        hear(f"{what}, a line further", r".")
        for i in range(base, seen):
            if want.search(spoken[i]):
                print(f"ok: {what}: " + " | ".join(spoken[base:i + 1]), flush=True)
                seen = i + 1
                return
    fail(f"{what}: Orca did not say {pattern!r} within {most} lines")


def settle():
    """Returns once the game has handled what reached it before: two calls into it over the
    accessibility bus, behind the replies that hand it its keys back."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridora":
            for _ in range(2):
                app[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return
    fail("the game is not on the accessibility bus")


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def notification(*parts):
    """One notification holding the parts in order."""
    return r"^\S+ " + r" ".join(parts) + "$"


def mark(figure, cell=None):
    row, column = ((cell - 1) // 3 + 1, (cell - 1) % 3 + 1) if cell else (r"\d", r"\d")
    return WORDS["mark"].format(figure=WORDS[figure], row=row, column=column)


def turn(who):
    return WORDS["turn"].format(name=WORDS[who])


def start_up_sentence():
    """Once the window is up the game says that a new game is ready and whose move it is."""
    hear("the start-up sentence", notification(WORDS["new"], turn("player1")))


def last_mark_with_result(what, last_mark, result):
    """The result message is read with the game's last mark before its text."""
    hear(what, WORDS["title"], "^" + last_mark + " " + result.removeprefix("^"), r"^OK")
    return seen


def not_said_again(what, since, pattern):
    """Nothing of what the result message said is said again after it."""
    again = [line for line in spoken[since:seen] if re.search(pattern, line)]
    if again:
        fail(f"{what}: said again after the message: {again!r}")
    print(f"ok: {what}: not said again", flush=True)


def whole(text):
    """An utterance that is text whole and nothing more, but for Orca's closing stop and a
    word of its own after it ("selected")."""
    return "^" + re.escape(text) + r"(\s+\S+)?\.?$"


def focused_text():
    """The game's focused text, over the accessibility bus, or None."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridora":
            return pyatspi.findDescendant(
                app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED)
                and a.getRole() == pyatspi.ROLE_TEXT)
    return None


def focused_caret():
    """The caret offset of the game's focused text, read over the accessibility bus."""
    found = focused_text()
    return found.queryText().caretOffset if found is not None else None


def wait_caret(what, offset, seconds=30):
    end = time.monotonic() + seconds
    while focused_caret() != offset:
        if time.monotonic() > end:
            fail(f"{what}: the caret did not reach {offset}")
        time.sleep(0.05)


def heard(pattern, seconds):
    """Whether Orca says pattern within seconds; the utterances up to it are used up."""
    global seen
    end = time.monotonic() + seconds
    want = re.compile(pattern)
    while time.monotonic() < end:
        read_speech()
        for i in range(seen, len(spoken)):
            if want.search(spoken[i]):
                seen = i + 1
                return True
        time.sleep(0.05)
    return False


def held(modifier, *keys):
    """Presses keys with modifier held, as a hand does: Orca takes a caret move for a word
    move only while Ctrl is still down. Each move is checked by the caret, read over the bus.
    Orca asks for the word only when it takes the move for a word move, which on a loaded
    machine it sometimes does not (its copy of the key comes late, and it says a letter), so
    the word must be heard for at least one of the moves. Orca takes Right for forwards, which
    in a right-to-left field goes back, and says no word there."""
    rtl = bool(WORDS.get("rtl"))
    words = 0
    subprocess.run(["xdotool", "keydown", modifier], check=True)
    try:
        for k in keys:
            subprocess.run(["xdotool", "key", k], check=True)
            forwards = k == ("Left" if rtl else "Right")
            wait_caret(f"{modifier}+{k}", len(WORDS["name"]) if forwards else 0)
            if not rtl and heard(whole(WORDS["name"]), 10):
                words += 1
                print(f"ok: {modifier}+{k}: the caret moved a word, and Orca read it", flush=True)
            else:
                print(f"ok: {modifier}+{k}: the caret moved a word", flush=True)
    finally:
        subprocess.run(["xdotool", "keyup", modifier], check=True)
    if not rtl and words == 0:
        fail(f"{modifier}+arrows: Orca read the word for none of the moves")


def name_field_checks():
    """With Settings just opened on player 1's name: the name is heard whole, and word moves
    at its end and back and forth through it are answered; the field answers the word query
    at every offset and the game still answers after. In a right-to-left field Right goes
    back."""
    import pyatspi
    hear("the name, whole", whole(WORDS["name"]))
    key("End")
    back, on = ("Right", "Left") if WORDS.get("rtl") else ("Left", "Right")
    held("ctrl", back, on, back, on)
    field = focused_text()
    if field is None:
        fail("no focused name field on the accessibility bus")
    text = field.queryText()
    for offset in range(text.characterCount + 2):
        for boundary in (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START):
            text.getTextAtOffset(offset, boundary)
    print("ok: the name field answered the word and sentence at every offset", flush=True)
    settle()
    print("ok: the game still answers over the accessibility bus", flush=True)


def computer_item_checks():
    """With Human just chosen: player 2's name field, holding the Computer item's name all
    selected, reads it whole; Tab goes back to Human."""
    key("shift+Tab")
    hear("the Computer name, whole", r"^Name: ", "^" + re.escape(WORDS["computer"]) + r"(?!\w)")
    key("Tab")
    hear("back on Human", WORDS["human"])


def line_by_line_checks(lines=4):
    """From a topic's heading: Down reads the heading below and the paragraph's first line,
    each line once; Up reads the same lines back in the reverse order, to the heading."""
    global seen
    down = []
    for _ in range(lines):
        key("Down")
        hear("a line down", r".")
        down.append(spoken[seen - 1])
    if not re.search(WORDS["next_line"], down[0]) or not re.search(WORDS["paragraph_line"], down[1]):
        fail(f"reading down skipped a line: {down!r}")
    up = []
    for _ in range(lines):
        key("Up")
        hear("a line up", r".")
        up.append(spoken[seen - 1])
    if up[:-1] != down[-2::-1] or not re.search(WORDS["topic"], up[-1]):
        fail(f"reading up did not read back: down {down!r}, up {up!r}")
    print("ok: the help line by line, down and up: " + " | ".join(down + up), flush=True)


def tab_from_reading_position():
    """After a few lines of a topic: Tab says the next link after the reading position, not the
    document's first; Shift+Tab the one before; Tab again the next."""
    key("Tab")
    hear("the next link from the reading position", notification(WORDS["topic_link"]))
    key("shift+Tab")
    hear("the link before", notification(WORDS["link_before"]))
    key("Tab")
    hear("the next link again", notification(WORDS["topic_link"]))


def arabic_run():
    """The Arabic checks: an Arabic name in the fields, the help read down and up."""
    key("ctrl+s")
    hear("Settings open", WORDS["settings"])
    name_field_checks()
    key("Tab")
    hear("the next control", WORDS["figures"])
    key("Escape")
    hear("back in the game", r"^Gridora")
    key("F1")
    hear("the help at its topic", WORDS["help"], WORDS["topic"])
    line_by_line_checks()
    key("Down")
    hear("a line down", r".")
    tab_from_reading_position()
    key("Escape")
    hear("back in the game", r"^Gridora")
    print("PASS: Orca read the Arabic name and help", flush=True)


hear("Orca start", WORDS["ready"], seconds=60)
# Orca's listeners, as the game's bridge will be handed them (a window activation missed
# once: Orca never said the game's window).
ORCA_LISTENS = ("window:activate", "window:deactivate", "focus:", "object:state-changed:focused",
                "object:state-changed:showing", "object:text-caret-moved",
                "object:property-change:accessible-name")
listed = time.monotonic() + 60
while not {plain(k) for k in ORCA_LISTENS} <= registered_events():
    if time.monotonic() > listed:
        fail("the registry did not list Orca's event listeners within 60 s")
    time.sleep(0.05)
env = dict(os.environ, LANG=WORDS["locale"], QT_MESSAGE_PATTERN="%{time h:mm:ss.zzz} %{message}")
if language != "en":
    env["LANGUAGE"] = language
game = subprocess.Popen([exe], env=env, stdin=subprocess.DEVNULL,
                        stdout=open(os.path.join(work, "app.log"), "w"), stderr=subprocess.STDOUT)
try:
    hear("the game window", r"^Gridora")
    start_up_sentence()
    if language == "ar":
        arabic_run()
        sys.exit(0)

    # A move against the computer: the mark, the reply and whose turn, in one notification.
    key("5")
    hear("own mark, reply, turn", notification(mark("cross", 5), mark("zero"), turn("player1")))
    key("5")
    hear("a taken square", notification(WORDS["taken"].format(row=2, column=2)))
    key("i")
    hear("the status key", notification(WORDS["status"]))
    key("ctrl+n")
    hear("New game", notification(WORDS["new"], turn("player1")))

    # Settings: the groups are named as Tab goes through them; player 2 becomes a person.
    key("ctrl+s")
    hear("Settings open", WORDS["settings"])
    name_field_checks()
    key("Tab")
    hear("Figures group", WORDS["figures"], WORDS["crosses"])
    key("Tab")
    hear("Opponent group", WORDS["opponent"], "^" + WORDS["computer"])
    key("Right")  # the pair lies side by side
    hear("Human", WORDS["human"])
    computer_item_checks()
    key("Return")
    # Two persons: a win on the top row, the message, the line after OK; then a refused key.
    hear("the two persons' game", notification(WORDS["new"], turn("player1")))
    for cell, figure, after in ((1, "cross", "computer"), (4, "zero", "player1"),
                                (2, "cross", "computer"), (5, "zero", "player1")):
        key(str(cell))
        hear(f"mark on {cell}", notification(mark(figure, cell), turn(after)))
    key("3")
    after_win = last_mark_with_result("the winner message", mark("cross", 3), WORDS["won"])
    key("Return")
    hear("the winning line", notification(WORDS["line"]))
    key("9")
    hear("a key after the end", notification(WORDS["over"]))
    not_said_again("the winning mark", after_win, mark("cross", 3))

    # A draw.
    key("ctrl+n")
    hear("New game", notification(WORDS["new"], turn("player1")))
    for cell in "12354687":
        key(cell)
        hear(f"mark on {cell}", mark("cross" if "12354687".index(cell) % 2 == 0 else "zero",
                                      int(cell)))
    key("9")
    after_draw = last_mark_with_result("the draw message", mark("cross", 9), WORDS["draw"])
    key("Return")
    hear("back in the game", r"^Gridora")

    # The computer again, moving first: Settings opens where it was left, on Human.
    key("ctrl+s")
    hear("Settings open", WORDS["settings"], WORDS["human"])
    not_said_again("the draw's last mark", after_draw, mark("cross", 9))
    key("Left")
    hear("Computer", "^" + WORDS["computer"])
    key("Tab")
    hear("Level group", "^" + WORDS["normal"])
    key("Tab")
    hear("Move group", WORDS["move_group"], "^" + WORDS["player1"])
    key("Down")
    hear("player 2 first", "^" + WORDS["player2"])
    key("Return")
    hear("the computer's opening move", notification(WORDS["new"], mark("zero"), turn("player1")))

    # The About box is read as it opens. Alt is held until the menu is open, as a hand does.
    # The toolkit hands each key to the screen reader and takes it back once answered; a menu
    # that opens before the Alt press is back closes on it.
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    hear("Alt held", WORDS["alt"])
    settle()
    subprocess.run(["xdotool", "key", "h"], check=True)
    hear("the Help menu", WORDS["help_menu"], WORDS["contents"])
    subprocess.run(["xdotool", "keyup", "alt"], check=True)
    key(WORDS["about_key"])
    hear("the About box", WORDS["about"], WORDS["about_text"], r"^OK")
    key("Return")
    hear("back in the game", r"^Gridora")

    # F1 opens the help at the game's topic, read from there, and the arrows read on.
    key("F1")
    hear("the help at its topic", WORDS["help"], WORDS["topic"])
    line_by_line_checks()
    key("Down")
    hear("the next line", r".")
    # Tab reaches a link, Enter follows it.
    tab_from_reading_position()
    key("Return")
    hear("the linked topic", notification(r".+"))
    key("Escape")
    hear("back in the game", r"^Gridora")
    # In Settings, F1 opens the Settings topic; its table reads cell by cell.
    key("ctrl+s")
    hear("Settings open", WORDS["settings"])
    key("F1")
    hear("the Settings topic", WORDS["help"], WORDS["settings_topic"])
    key("Down")
    hear("the topic's first line", WORDS["settings_line"])
    read_down_to("a table's heading cell", WORDS["setting_cell"] + "$")
    key("Down")
    hear("the cell below", WORDS["player1_cell"] + "$")
    key("Escape")
    hear("back in Settings", WORDS["settings"])
    key("Escape")
    hear("back in the game", r"^Gridora")
    stray = [line for line in spoken if "\ufdd0" in line or "\ufdd1" in line]
    if stray:
        fail(f"frame marks spoken: {stray!r}")
finally:
    game.terminate()
    game.wait()
print("PASS: Orca said what the game did")
