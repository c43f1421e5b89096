<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>kółko i krzyżyk</translation>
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
        <translation>Użycie: gridora [OPCJA]
Kółko i krzyżyk z komputerem lub z przyjacielem, w oknie.

  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla nazwę i wersję i kończy działanie

Gra nie przyjmuje innych argumentów. Własne opcje biblioteki Qt, takie jak
opcja -session, z którą menedżer sesji przywraca grę, są przyjmowane
i pomijane.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Polecenie „gridora --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>błąd zapisu</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Gracz1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 wygrywa!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translatorcomment>&quot;Średni&quot; loses the top of its accent in the information panel</translatorcomment>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Gracz2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Nie znaleziono pliku pomocy &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Plik pomocy &lt;b&gt;%1&lt;/b&gt; nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Nie można odczytać pliku pomocy &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Plik pomocy &lt;b&gt;%1&lt;/b&gt; jest za duży: plik pomocy może mieć najwyżej %2 KiB.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Plik pomocy &lt;b&gt;%1&lt;/b&gt; jest zbyt złożony, by go wyświetlić: jego znaczniki są zagnieżdżone zbyt głęboko lub jest w nim za dużo treści, by złożyć ją naraz.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Pomoc programu Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Program nie może ustalić, z którego folderu został uruchomiony, i szukał pomocy tylko w &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Nie można sprawdzić pliku pomocy &lt;b&gt;%1&lt;/b&gt; przed jego wyświetleniem: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>program sprawdzający pliki pomocy, gridora-help-check, nie jest zainstalowany lub nie można go uruchomić</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>w systemie zabrakło zasobów, aby uruchomić program sprawdzający pliki pomocy (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>program sprawdzający pliki pomocy zakończył działanie bez odpowiedzi (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>program sprawdzający pliki pomocy nie odpowiedział w ciągu %1 sekund</translation>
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
        <translation>krzyżyk</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>kółko</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>krzyżyk, w zwycięskiej linii</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>kółko, w zwycięskiej linii</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Krzyżyk, wiersz %1, kolumna %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Kółko, wiersz %1, kolumna %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Gra się zakończyła.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Pole w wierszu %1, kolumnie %2 jest zajęte.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>To nie twój ruch.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Zwycięska linia: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Ruch: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Krzyżyki: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Kółka: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Poziom: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Pomoc</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Krzyżyki:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Kółka:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Nowa &amp;gra</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>Strona &amp;domowa</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Strona &amp;twórcy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>O programie Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 zespół Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programowanie i pomysł:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Zespół Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Krzyżyki</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Kółka</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Zaczyna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Remis!</translation>
    </message>
</context>
</TS>
