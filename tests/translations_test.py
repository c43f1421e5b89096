#!/usr/bin/env python3
"""Every shipped language is complete: the interface, the help file, the desktop entry and
the AppStream data.

    translations_test.py SOURCE_DIR LUPDATE LANGUAGE...

lupdate runs over the sources into a copy of each .ts file, so a text added to the code and
not yet translated, or a translation left unfinished or for a text the code no longer has,
fails here. Each translation keeps the placeholders and the mnemonic of its source. Each
language keeps one word per concept (the Settings items and the help that names them, player
2's kind and its default name, the panel and the help) and its typography (French spaces,
Russian dashes, the spoken sentences' signs). A right-to-left help marks its tables right to
left; a Chinese or Japanese help breaks no line inside a sentence, where the viewer would show
a space."""
import configparser
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

source, lupdate, languages = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
problems = []


def problem(where, what):
    problems.append(f"{where}: {what}")


def translations(language):
    """{(context, source, comment): translation} of a language's .ts file."""
    ts = source / "assets" / "translations" / f"gridora_{language}.ts"
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            key = (context.findtext("name"), message.findtext("source"), message.findtext("comment"))
            found[key] = message.findtext("translation") or ""
    return found


def body_text(path):
    """The text of a help file's body, without its markup."""
    html = path.read_text(encoding="utf-8")
    return re.sub(r"<[^>]+>", "", html.split("<body>", 1)[-1])


def check_words(language):
    words = translations(language)
    where = f"gridora_{language}.ts"
    computer = words[("TForm4", "Computer", "opponent")]
    if computer != words[("GameTexts", "Computer", None)]:
        problem(where, f"player 2's kind {computer!r} is not its default name "
                       f"{words[('GameTexts', 'Computer', None)]!r}")
    # The help names the Settings items and the levels as the dialog shows them.
    help_file = source / "assets" / f"gridora.{language}.hlp"
    html = help_file.read_text(encoding="utf-8") if help_file.exists() else ""
    for key in [("TForm4", "Computer", "opponent"), ("TForm4", "Human", None),
                ("GameTexts", "Easiest", None), ("GameTexts", "Normal", None),
                ("GameTexts", "Strongest", None)]:
        if f"<b>{words[key]}</b>" not in html:
            problem(help_file.name, f"does not name {words[key]!r} ({key[1]}) as Settings does")


# The texts that name one thing, by (context, source, comment).
CONCEPTS = {
    "computer": [("GameTexts", "Computer", None), ("TForm4", "Computer", "opponent")],
    "human": [("TForm4", "Human", None)],
    "crosses": [("TForm1", "Crosses:", None), ("TForm4", "Crosses", None)],
    "zeroes": [("TForm1", "Zeroes:", None), ("TForm4", "Zeroes", None)],
    "easiest": [("GameTexts", "Easiest", None)],
    "new": [("TForm1", "&New", None)],
    "new game": [("TForm1", "&New", None), ("TForm1", "N&ew game", None)],
    "move first": [("TForm4", "Move", None)],
    "help": [("TForm1", "&Help", None), ("TForm1", "&Help", "menu"), ("TForm4", "&Help", None)],
    "link": [("HelpViewer", "Link: %1", None)],
    "winning line": [("SpokenTexts", "cross, in the winning line", None),
                     ("SpokenTexts", "zero, in the winning line", None)],
    "email": [("TForm2", "Email:", None)],
    "panel": [("TForm1", "Information", None)],
    "board": [("TForm1", "Board", None)],
    "settings": [("TForm1", "&Settings", None), ("TForm4", "Settings", None)],
    "winner": [("GameTexts", "%1 has won!", None)],
    "empty": [("SpokenTexts", "empty", None)],
}
# (language, concept, term, words the term replaced): each text of the concept holds the term,
# and so does the help (where a term may start a sentence or run on in lower case); the
# replaced words (patterns, in any case) appear in none of them, nor in the desktop entry or
# the AppStream data.
TERMS = [
    ("ar", "new", "جديد", [r"\bابدأ\b"]),
    ("ar", "move first", "البادئ", [r"\bالبداية\b"]),
    # The colon form fits every name; لـ before the default ones read "to a computer".
    ("ar", "winner", "الفائز:", ["الفوز لـ"]),
    # The computer's turn (دور, masculine) refuses a key.
    ("ar", "computer", "حاسوب", ["دور الحاسوب ترفضه"]),
    ("de", "winning line", "Gewinnreihe", ["Gewinnlinie"]),
    ("de", "email", "E-Mail", [r"(?<!E-)\bMail\b"]),
    ("es", "email", "Correo", [r"\bEmail\b"]),
    ("fr", "email", "Courriel", [r"\bMél\b"]),
    ("fr", "board", "Grille", [r"\ble\s+plateau\b"]),
    ("he", "winning line", "קו הניצחון", ["שורת הניצחון"]),
    # Gershayim, as the help writes it, not the ASCII quote.
    ("he", "email", "דוא״ל", ['דוא"ל', "מייל"]),
    # The square (משבצת) is feminine.
    ("he", "empty", "ריקה", [r"\bריק\b"]),
    # את takes a definite object.
    ("he", "settings", "הגדרות", [r"\bאת\s+(?:חלון\s+)?<a[^>]*>הגדרות"]),
    ("it", "help", "Guida", [r"\bAiuto\b"]),
    ("ja", "winning line", "勝ちライン", ["勝ちの列"]),
    ("ja", "computer", "CPU", ["コンピュータ"]),
    ("ja", "email", "メール", [r"\bMail\b"]),
    ("pl", "email", "E-mail", [r"\bEmail\b"]),
    ("pl", "human", "Człowiek", [r"\bOsoba\b"]),
    ("pl", "link", "Link", [r"\błącz"]),
    ("pt_BR", "email", "E-mail", [r"\bEmail\b"]),
    ("pt_BR", "panel", "Status do jogo", ["Estado do jogo"]),
    ("ru", "easiest", "Простой", [r"\bЛегкий\b"]),
    ("tr", "email", "E-posta", [r"(?<!E-)\bPosta\b"]),
    # The stem: the help declines it (електронної пошти).
    ("uk", "email", "Пошт", [r"\bEmail\b"]),
    ("uk", "computer", "Комп’ютер", [r"\bбот"]),
    ("uk", "human", "Людина", [r"\bОсоба\b"]),
    ("uk", "crosses", "Хрестики", [r"<b>Хрестик:?</b>"]),
    ("uk", "zeroes", "Нулики", [r"<b>Нулик:?</b>"]),
    ("zh_CN", "human", "真人", ["<b>玩家</b>"]),
    ("zh_CN", "new game", "新游戏", ["新局"]),
]


def plain(text):
    """A text as read: without its mnemonic and markup."""
    text = re.sub(r"\(&[^&\s]\)", "", text).replace("&&", "\0").replace("&", "")
    return re.sub(r"<[^>]+>", "", text).replace("\0", "&")


def says(text, term):
    """Whether text holds term, its first letter in either case."""
    return term in text or term[:1].swapcase() + term[1:] in text


def check_terms(language, entry, metainfo):
    words = translations(language)
    help_file = source / "assets" / f"gridora.{language}.hlp"
    html = help_file.read_text(encoding="utf-8") if help_file.exists() else ""
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    others = {"desktop entry": " ".join(v for k, v in entry.items() if k.endswith(f"[{language}]")),
              "metainfo": " ".join("".join(e.itertext()) for e in metainfo.iter()
                                   if e.get(lang) == language)}
    for term_language, concept, term, replaced in TERMS:
        if term_language != language:
            continue
        texts = {f"gridora_{language}.ts {key[0]} {key[1]!r}": words[key]
                 for key in CONCEPTS[concept]}
        for where, text in texts.items():
            if term not in plain(text):
                problem(where, f"{text!r} does not say {term!r} ({concept})")
        if not says(plain(html), term):
            problem(help_file.name, f"does not say {term!r} ({concept}) as the windows do")
        others[help_file.name] = html
        for where, text in others.items():
            for old in replaced:
                for found in re.findall(f".{{0,12}}{old}.{{0,12}}", text, re.IGNORECASE):
                    problem(where, f"says {found!r} where the windows say {term!r} ({concept})")


RIGHT_TO_LEFT = {"ar", "he"}


def check_direction(language):
    """The viewer gives each block the direction it is marked with, and a table's cells
    their table's: a right-to-left help marks every table and nothing left to right."""
    path = source / "assets" / f"gridora.{language}.hlp"
    if language not in RIGHT_TO_LEFT or not path.exists():
        return
    html = path.read_text(encoding="utf-8")
    for table in re.findall(r"<table\b[^>]*>", html):
        if not re.search(r'\sdir="rtl"', table):
            problem(path.name, f"a table not marked right to left: {table}")
    for tag in re.findall(r'<(?!table\b)[a-z0-9]+\b[^>]*\sdir="ltr"[^>]*>', html):
        problem(path.name, f"a block marked left to right: {tag}")


CJK = {"ja", "zh_CN"}
CJK_PUNCTUATION = "。、，：；！？）」』】"
INLINE = {"a", "b", "i", "em", "strong", "span", "code", "kbd"}


def is_cjk(c):
    o = ord(c)
    return (0x3000 <= o <= 0x9fff or 0xf900 <= o <= 0xfaff or 0xff00 <= o <= 0xffef
            or c in "“”‘’")


def check_cjk_breaks(language):
    """A line break between two Chinese or Japanese characters, or after their punctuation,
    shows as a space; beside a Latin word or a digit the space is meant."""
    path = source / "assets" / f"gridora.{language}.hlp"
    if language not in CJK or not path.exists():
        return
    html = path.read_text(encoding="utf-8")
    body = html.split("<body", 1)[-1]
    # The body's text, with None for each tag that starts or ends a block.
    text = []
    for part in re.findall(r"<[^>]*>|[^<]+", body):
        if part.startswith("<"):
            name = re.match(r"</?\s*([a-zA-Z0-9]*)", part).group(1).lower()
            if name not in INLINE:
                text.append(None)
        else:
            text.extend(part)
    line = html[: len(html) - len(body)].count("\n") + 1
    for i, c in enumerate(text):
        if c != "\n":
            continue
        line += 1
        before = next((t for t in reversed(text[:i]) if t is None or t not in " \t"), None)
        after = next((t for t in text[i + 1:] if t is None or t not in " \t\n"), None)
        if before is None or after is None:
            continue
        if (is_cjk(before) and is_cjk(after)) or before in CJK_PUNCTUATION:
            around = "".join(t or "|" for t in text[max(0, i - 8):i + 9])
            problem(f"{path.name}:{line}", f"a line break inside a sentence: {around!r}")


def check_typography(language):
    texts = {f"gridora_{language}.ts": list(translations(language).values())}
    help_file = source / "assets" / f"gridora.{language}.hlp"
    if help_file.exists():
        texts[help_file.name] = [body_text(help_file)]
    for where, strings in texts.items():
        for text in strings:
            text = re.sub(r"<[^>]+>", "", text)
            if language == "fr":
                # No-break spaces before the high signs and inside the guillemets, so that no
                # line starts with one; one apostrophe.
                for bad in re.findall(r".{0,12}(?:[ \n][:;!?»]|«[ \n]).{0,12}", text):
                    problem(where, f"a breaking space at a French sign: {bad!r}")
                for bad in re.findall(r".{0,12}'.{0,12}", text):
                    problem(where, f"a straight apostrophe: {bad!r}")
            if language == "ru":
                for bad in re.findall(r".{0,12}[ \n]—.{0,12}", text):
                    problem(where, f"a breaking space before a dash: {bad!r}")


def check_spoken_punctuation(language):
    """What a screen reader is told ends and joins its sentences, and lists the cells of a
    line, with the script's own signs: full-width in Chinese and Japanese, the Arabic comma and
    semicolon in Arabic (whose full stop is the Latin one)."""
    foreign = {"ja": ".,;", "zh_CN": ".,;", "ar": ",;"}.get(language)
    if foreign is None:
        return
    for (context, src, _), text in translations(language).items():
        if context == "SpokenTexts":
            for sign in sorted(set(foreign) & set(text)):
                problem(f"gridora_{language}.ts {context} {src!r}",
                        f"the ASCII {sign!r} in spoken {text!r}")


def check_ts(language, work):
    ts = source / "assets" / "translations" / f"gridora_{language}.ts"
    copy = work / ts.name
    shutil.copy(ts, copy)
    run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none",
                          str(source / "ui"), str(source / "help"), str(source / "desktop"),
                          str(source / "app"), "-ts", str(copy)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        problem(ts.name, f"lupdate failed: {run.stderr}")
        return
    if ts.read_bytes() != copy.read_bytes():
        problem(ts.name, "out of date with the sources; run lupdate (see the README)")
    root = ET.parse(copy).getroot()
    if root.get("language") != language:
        problem(ts.name, f"language is {root.get('language')!r}")
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            src = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name} {name} {src!r}"
            text = translation.text or "" if translation is not None else ""
            kind = translation.get("type") if translation is not None else None
            if kind is not None:
                problem(where, f"translation is {kind}")
            if not text.strip():
                problem(where, "not translated")
                continue
            if sorted(re.findall(r"%\d", src)) != sorted(re.findall(r"%\d", text)):
                problem(where, f"placeholders differ in {text!r}")
            has_mnemonic = lambda s: re.search(r"&[^&\s]", s.replace("&&", "")) is not None
            if has_mnemonic(src) != has_mnemonic(text):
                problem(where, f"mnemonic differs in {text!r}")
    if count == 0:
        problem(ts.name, "no texts")


def anchors(path):
    return re.findall(r'<a name="(context-\d+)">', path.read_text(encoding="utf-8"))


def check_help(language):
    english = anchors(source / "assets" / "gridora.hlp")
    path = source / "assets" / f"gridora.{language}.hlp"
    if not path.exists():
        problem(path.name, "missing")
        return
    if anchors(path) != english:
        problem(path.name, f"topics {anchors(path)} differ from the English {english}")
    links = set(re.findall(r'href="#(context-\d+)"', path.read_text(encoding="utf-8")))
    if not links <= set(english):
        problem(path.name, f"links to missing topics {sorted(links - set(english))}")


def check_desktop_entry(language, entry):
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if not entry.get(f"{key}[{language}]", "").strip():
            problem("desktop entry", f"no {key}[{language}]")


def check_metainfo(language, root):
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag in ("name", "summary"):
        if not any(e.get(lang) == language for e in root.findall(tag)):
            problem("metainfo", f"no <{tag} xml:lang=\"{language}\">")
    description = root.find("description")
    for tag in ("p", "li"):
        english = [e for e in description.iter(tag) if e.get(lang) is None]
        local = [e for e in description.iter(tag) if e.get(lang) == language]
        if len(local) != len(english):
            problem("metainfo", f"{len(local)} <{tag}> in {language}, {len(english)} in English")


entry = configparser.ConfigParser(interpolation=None, strict=True)
entry.optionxform = str
entry.read(source / "dist" / "io.github.gridora.Gridora.desktop", encoding="utf-8")
metainfo = ET.parse(source / "dist" / "io.github.gridora.Gridora.metainfo.xml.in").getroot()
shipped = sorted(p.stem.removeprefix("gridora_")
                 for p in (source / "assets" / "translations").glob("gridora_*.ts"))
if shipped != sorted(languages):
    problem("assets/translations", f"holds {shipped}, the build ships {sorted(languages)}")
with tempfile.TemporaryDirectory() as work:
    for language in languages:
        check_ts(language, Path(work))
        check_words(language)
        check_typography(language)
        check_terms(language, entry["Desktop Entry"], metainfo)
        check_direction(language)
        check_cjk_breaks(language)
        check_spoken_punctuation(language)
        check_help(language)
        check_desktop_entry(language, entry["Desktop Entry"])
        check_metainfo(language, metainfo)

for p in problems:
    print(p)
print(f"{len(languages)} languages checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
