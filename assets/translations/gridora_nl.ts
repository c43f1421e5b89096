<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>boter-kaas-en-eieren</translation>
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
        <translation>Gebruik: gridora [OPTIE]
Boter-kaas-en-eieren tegen de computer of een vriend, in een venster.

  -h, --help     deze hulp tonen en stoppen
  -v, --version  naam en versie tonen en stoppen

Het spel neemt geen andere argumenten. De eigen opties van de Qt-bibliotheek,
zoals de optie -session waarmee een sessiebeheerder het spel herstelt, worden
aanvaard en genegeerd.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Typ &apos;gridora --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>schrijffout</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Speler1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 heeft gewonnen!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Speler2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; is te groot: een helpbestand is hoogstens %2 KiB groot.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; is te complex om te tonen: de opmaak is te diep genest of bevat te veel om in één keer op te maken.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Help is niet beschikbaar</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Help bij Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Het programma kan niet bepalen vanuit welke map het is gestart en heeft de help alleen gezocht in &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Het helpbestand &lt;b&gt;%1&lt;/b&gt; kon niet worden gecontroleerd voordat het wordt getoond: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>het programma dat helpbestanden controleert, gridora-help-check, is niet geïnstalleerd of kan niet worden uitgevoerd</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>het systeem had geen middelen meer om het programma te starten dat helpbestanden controleert (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>het programma dat helpbestanden controleert, is zonder antwoord gestopt (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>het programma dat helpbestanden controleert, heeft niet binnen %1 seconden geantwoord</translation>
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
        <translation>kruisje</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>rondje</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>kruisje, in de winnende rij</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>rondje, in de winnende rij</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Kruisje, rij %1, kolom %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Rondje, rij %1, kolom %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Rij %1, kolom %2 is al bezet.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Je bent niet aan zet.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Winnende rij: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Aan zet: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Kruisjes: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Rondjes: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Niveau: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Help</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Kruisjes:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Rondjes:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Aan zet:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Nieu&amp;w spel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Site van de ont&amp;wikkelaar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Over Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 het Gridora-team</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programmering en idee:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Mail:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Het Gridora-team</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Kruisjes</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Rondjes</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Begint</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Gelijkspel!</translation>
    </message>
</context>
</TS>
