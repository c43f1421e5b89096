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
        "name": "Player1", "paragraph_line": r"^The main window shows",
        "topic_link": r"Link: The computer's levels\.?$", "link_before": r"Link: Settings\.?$",
        "new_button": r"^New game(?!\.)", "help_button": r"^Help(?! menu)",
        "link_text": "The computer's levels",
        "table": [r"^Setting\.?$", r"^Meaning\.?$", r"^Player 1\.?$", r"^Your name, and the figure",
                  r"^Player 2\.?$", r"^Computer to play", r"^Level\.?$", r"^How strongly",
                  r"^Move\.?$", r"^Who moves first"],
        "after_table": r"^\W*OK applies",
        "level_group": r"\bLevel\b", "move_name": r"\bMove\b", "opponent_name": r"\bOpponent\b",
        "emoji_name": "Ana \U0001F389 Cruz",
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
        "name": "Spieler1", "paragraph_line": r"^Das Hauptfenster zeigt",
        "topic_link": r"Verweis: Die Stufen des Computers\.?$", "link_before": r"Verweis: Einstellungen\.?$",
        "new_button": r"^Neues Spiel(?!\.)", "help_button": r"^Hilfe",
        "link_text": "Die Stufen des Computers",
        "table": [r"^Einstellung\.?$", r"^Bedeutung\.?$", r"^Spieler 1\.?$", r"^Ihr Name",
                  r"^Spieler 2\.?$", r"^Computer, um", r"^Stufe\.?$", r"^Wie stark",
                  r"^Beginnt\.?$", r"^Wer in jedem Spiel"],
        "after_table": r"^\W*OK übernimmt",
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
        "link_text": "مستويات الحاسوب",
        "settings_topic": r"^الإعدادات\.?$", "settings_line": r"^تُفتح نافذة الإعدادات",
        "table": [r"^الإعداد\.?$", r"^معناه\.?$", r"^اللاعب 1\.?$", r"^اسمك", r"^اللاعب 2\.?$",
                  r"^حاسوب", r"^المستوى\.?$", r"^مدى قوة", r"^البادئ\.?$", r"^من يبدأ"],
        "after_table": r"^\W*موافق يطبق",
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
    """The game's focused text (a name field, the help), over the accessibility bus, or None."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridora":
            return pyatspi.findDescendant(
                app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED)
                and a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    return None


def focused_caret():
    """The caret offset of the game's focused text, read over the accessibility bus."""
    found = focused_text()
    return found.queryText().caretOffset if found is not None else None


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


def word_nav_count():
    """How often Orca's log says it presented a word move's result."""
    try:
        with open(log_path, errors="replace") as log:
            return sum("Presenting result of word nav" in line for line in log)
    except OSError:
        return 0


def word_moves(*keys):
    """Presses the keys with Ctrl held, as a hand does: Orca takes a caret move for a word move
    only while Ctrl is still down. After each move the words between the caret's last place and
    its new one, read over the bus, are heard, in right-to-left text as in left-to-right text
    (where Right moves back). Orca asks for the word only when it takes the move for a word
    move, which on a loaded machine it sometimes does not (its copy of the key comes late, and
    it says a letter): such a move is let pass, a word move it took and said nothing for fails,
    and so does a run where it took none."""
    taken = 0
    subprocess.run(["xdotool", "keydown", "ctrl"], check=True)
    try:
        for k in keys:
            field = focused_text()
            if field is None:
                fail("no focused text on the accessibility bus")
            before = field.queryText().caretOffset
            presented = word_nav_count()
            subprocess.run(["xdotool", "key", k], check=True)
            end = time.monotonic() + 30
            while focused_caret() == before:
                if time.monotonic() > end:
                    fail(f"ctrl+{k}: the caret did not move from {before}")
                time.sleep(0.05)
            after = focused_caret()
            text = focused_text().queryText()
            words = text.getText(min(before, after), max(before, after)).strip()
            if not words:
                fail(f"ctrl+{k}: the caret moved from {before} to {after} over no word")
            if heard(whole(words), 10):
                taken += 1
                print(f"ok: ctrl+{k}: the caret moved from {before} to {after}, and Orca read "
                      f"{words!r}", flush=True)
            elif word_nav_count() > presented:
                fail(f"ctrl+{k}: Orca took the word move from {before} to {after} and did not "
                     f"say {words!r}")
            else:
                print(f"ok: ctrl+{k}: the caret moved a word; Orca did not take it for a word "
                      "move", flush=True)
    finally:
        subprocess.run(["xdotool", "keyup", "ctrl"], check=True)
    if taken == 0:
        fail(f"ctrl+{'/'.join(keys)}: Orca read the words of none of the moves")


def name_field_checks():
    """With Settings just opened on player 1's name: the name is heard whole, and word moves
    at its end and back and forth through it are answered; the field answers the word query
    at every offset and the game still answers after. In a right-to-left field Right goes
    back."""
    import pyatspi
    hear("the name, whole", whole(WORDS["name"]))
    key("End")
    back, on = ("Right", "Left") if WORDS.get("rtl") else ("Left", "Right")
    word_moves(back, on, back, on)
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


def emoji_name_checks():
    """A name with a character beyond the basic plane, cut and pasted back into player 1's
    field, is read whole as the focus comes back to it, and word by word from its end."""
    field = focused_text()
    if field is None:
        fail("no focused name field on the accessibility bus")
    name = WORDS["emoji_name"]
    field.queryEditableText().setTextContents(name)
    wait_for_text(field, name)
    key("ctrl+a")
    key("ctrl+x")
    wait_for_text(field, "")
    key("ctrl+v")
    wait_for_text(field, name)
    key("Tab")
    hear("Figures group", WORDS["figures"], WORDS["crosses"])
    key("shift+Tab")
    hear("the pasted name, whole", whole(name))
    key("End")
    word_moves("Left", "Left", "Right")
    field = focused_text()
    field.queryEditableText().setTextContents(WORDS["name"])
    wait_for_text(field, WORDS["name"])


def wait_for_text(field, text, seconds=30):
    end = time.monotonic() + seconds
    while field.queryText().getText(0, -1) != text:
        if time.monotonic() > end:
            fail(f"the field did not come to hold {text!r}")
        time.sleep(0.05)


def said_once(what, since, pattern):
    """Orca has said pattern once since the given utterance, not again."""
    found = [line for line in spoken[since:seen] if re.search(pattern, line)]
    if len(found) != 1:
        fail(f"{what}: said {len(found)} times, not once: {spoken[since:seen]!r}")
    print(f"ok: {what}: said once", flush=True)


def table_checks():
    """From the line above a help table: Down reads every cell, in reading order, each line
    once, on to the first line after the table; Up reads the same lines back."""
    global seen
    down = []
    for _ in range(60):
        key("Down")
        hear("a line down", r".")
        down.append(spoken[seen - 1])
        if re.search(WORDS["after_table"], down[-1]):
            break
    else:
        fail(f"reading down never left the table: {down!r}")
    cells = iter(WORDS["table"])
    wanted = next(cells)
    for line in down:
        if wanted is not None and re.search(wanted, line):
            wanted = next(cells, None)
    if wanted is not None:
        fail(f"reading down the table missed {wanted!r}: {down!r}")
    if len(set(down)) != len(down):
        fail(f"reading down the table read a line twice: {down!r}")
    up = []
    for _ in range(len(down) - 1):
        key("Up")
        hear("a line up", r".")
        up.append(spoken[seen - 1])
    if up != down[-2::-1]:
        fail(f"reading up did not read the table back: down {down!r}, up {up!r}")
    print("ok: the table down: " + " | ".join(down), flush=True)
    print("ok: the table up: " + " | ".join(up), flush=True)


def settings_table_checks():
    """In Settings, F1 opens the Settings topic; its table is read whole both ways."""
    key("ctrl+s")
    hear("Settings open", WORDS["settings"])
    key("F1")
    hear("the Settings topic", WORDS["help"], WORDS["settings_topic"])
    key("Down")
    hear("the topic's first line", WORDS["settings_line"])
    table_checks()
    key("Escape")
    hear("back in Settings", WORDS["settings"])
    key("Escape")
    hear("back in the game", r"^Gridora")


def paragraph_checks():
    """Ctrl+Down goes to the next paragraph and Ctrl+Up back, its first line said as it is
    reached, once (the line above, read by Up, comes after it)."""
    import pyatspi
    since = seen
    reached = []
    for k in ("ctrl+Down", "ctrl+Up"):
        before = focused_caret()
        key(k)
        end = time.monotonic() + 30
        while focused_caret() == before:
            if time.monotonic() > end:
                fail(f"{k}: the caret did not move from {before}")
            time.sleep(0.05)
        line = focused_text().queryText().getTextAtOffset(focused_caret(),
                                                          pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        reached.append(re.escape(line.strip()[:20]))
        hear(f"{k}: the paragraph", "^" + reached[-1])
    key("Up")
    hear("the line above", r".")
    for k, line in zip(("ctrl+Down", "ctrl+Up"), reached):
        said_once(f"{k}: the paragraph", since, "^" + line)


def help_end_word_checks():
    """From the help's end, word moves back (Right in a right-to-left help) read a word
    each."""
    key("ctrl+End")
    hear("the help's last line", r".")
    back, on = ("Right", "Left") if WORDS.get("rtl") else ("Left", "Right")
    word_moves(back, back, back, on)


def hebrew_help_checks():
    """A game in Hebrew: its help read word by word from its end."""
    global game
    env_he = dict(env, LANGUAGE="he", LANG="he_IL.UTF-8")
    game.terminate()
    game.wait()
    game = subprocess.Popen([exe], env=env_he, stdin=subprocess.DEVNULL,
                            stdout=open(os.path.join(work, "app-he.log"), "w"),
                            stderr=subprocess.STDOUT)
    hear("the Hebrew game window", r"^Gridora")
    key("F1")
    hear("the Hebrew help", r"העזרה של Gridora")
    help_end_word_checks()
    key("Escape")
    hear("back in the game", r"^Gridora")
    print("PASS: Orca read the Hebrew help word by word", flush=True)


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
    since = seen
    key("Tab")
    hear("the next link from the reading position", notification(WORDS["topic_link"]))
    key("shift+Tab")
    hear("the link before", notification(WORDS["link_before"]))
    said_once("the link Tab reached", since, re.escape(WORDS["link_text"]))
    key("Tab")
    hear("the next link again", notification(WORDS["topic_link"]))


def arabic_run():
    """The Arabic checks: an Arabic name in the fields, the help read down and up, by paragraph
    and word by word, the Settings table read whole; then the Hebrew help word by word."""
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
    paragraph_checks()
    help_end_word_checks()
    key("Escape")
    hear("back in the game", r"^Gridora")
    settings_table_checks()
    print("PASS: Orca read the Arabic name and help", flush=True)
    hebrew_help_checks()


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
    # Enter on the focused New game button starts a new game, as Space does; the focus then
    # goes back to Help, where the checks below expect it.
    key("5")
    hear("a mark before Enter", notification(mark("cross", 5), mark("zero"), turn("player1")))
    key("Tab")
    hear("the New game button", WORDS["new_button"])
    key("Return")
    hear("New game by Enter", notification(WORDS["new"], turn("player1")))
    key("shift+Tab")
    hear("the Help button", WORDS["help_button"])

    # Settings: the groups are named as Tab goes through them; player 2 becomes a person.
    key("ctrl+s")
    hear("Settings open", WORDS["settings"])
    name_field_checks()
    if "emoji_name" in WORDS:
        emoji_name_checks()
    key("Tab")
    hear("Figures group", WORDS["figures"], WORDS["crosses"])
    since = seen
    key("Tab")
    hear("Opponent group", WORDS["opponent"], "^" + WORDS["computer"])
    key("Right")  # the pair lies side by side
    hear("Human", WORDS["human"])
    if "opponent_name" in WORDS:
        said_once("the Opponent group's name", since, WORDS["opponent_name"])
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
    since = seen
    key("Tab")
    hear("Level group", "^" + WORDS["normal"])
    if "level_group" in WORDS:
        said_once("the Level group's name", since, WORDS["level_group"])
    since = seen
    key("Tab")
    hear("Move group", WORDS["move_group"], "^" + WORDS["player1"])
    key("Down")
    hear("player 2 first", "^" + WORDS["player2"])
    if "move_name" in WORDS:
        said_once("the Move group's name", since, WORDS["move_name"])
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
    paragraph_checks()
    help_end_word_checks()
    key("Escape")
    hear("back in the game", r"^Gridora")
    # In Settings, F1 opens the Settings topic; its table reads whole, down and up.
    settings_table_checks()
    stray = [line for line in spoken if "\ufdd0" in line or "\ufdd1" in line]
    if stray:
        fail(f"frame marks spoken: {stray!r}")
finally:
    game.terminate()
    game.wait()
print("PASS: Orca said what the game did")
