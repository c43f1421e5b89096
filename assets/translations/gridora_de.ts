<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>Tic-Tac-Toe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: gridora [OPTION]
Noughts and crosses against the computer or a friend, in a window.

  -h, --help     show this help and exit
  -v, --version  show the name and version and exit

The game takes no other arguments. The Qt toolkit&apos;s own options, such as
the -session option with which a session manager restores the game, are
accepted and ignored.
</source>
        <translation>Aufruf: gridora [OPTION]
Tic-Tac-Toe gegen den Computer oder gegen Freunde, in einem Fenster.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  Namen und Version anzeigen und beenden

Das Spiel nimmt keine weiteren Argumente. Die eigenen Optionen des
Qt-Toolkits, etwa die Option -session, mit der eine Sitzungsverwaltung das
Spiel wiederherstellt, werden angenommen und übergangen.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>„gridora --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Spieler2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Gridora Help</source>
        <translation>Gridora-Hilfe</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; ist zu groß: Eine Hilfedatei darf höchstens %2 KiB groß sein.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; ist zu komplex für die Anzeige: Ihr Markup ist zu tief verschachtelt oder enthält zu viel, um es auf einmal zu setzen.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Verweis: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Das Programm kann nicht feststellen, aus welchem Ordner es gestartet wurde, und hat die Hilfe nur in &lt;b&gt;%1&lt;/b&gt; gesucht.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte vor der Anzeige nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>das Programm, das Hilfedateien prüft, gridora-help-check, ist nicht installiert oder kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>dem System fehlten die Ressourcen, um das Programm zu starten, das Hilfedateien prüft (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>das Programm, das Hilfedateien prüft, wurde ohne Antwort beendet (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>das Programm, das Hilfedateien prüft, hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>Kreuz, in der Gewinnreihe</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>Kreis, in der Gewinnreihe</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Zeile %1, Spalte %2 ist besetzt.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Sie sind nicht am Zug.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Gewinnreihe: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Kreuz, Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Kreis, Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Am Zug: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Kreuze: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Kreise: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Stufe: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Kreuze:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Kreise:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Neues S&amp;piel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>&amp;Entwicklerseite</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Info zu „Gridora“</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 Gridora-Team</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programmierung und Idee:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Das Gridora-Team</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
</context>
</TS>
