<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>tris</translation>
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
        <translation>Uso: gridora [OPZIONE]
Tris contro il computer o contro un amico, in una finestra.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra il nome e la versione ed esce

Il gioco non accetta altri argomenti. Le opzioni proprie della libreria Qt,
come l&apos;opzione -session con cui un gestore di sessione ripristina il gioco,
sono accettate e ignorate.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Usare «gridora --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>errore di scrittura</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Giocatore1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 ha vinto!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Giocatore2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Impossibile trovare il file della guida &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Il file della guida &lt;b&gt;%1&lt;/b&gt; non è un file regolare.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Impossibile leggere il file della guida &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Il file della guida &lt;b&gt;%1&lt;/b&gt; è troppo grande: un file della guida non può superare %2 KiB.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Il file della guida &lt;b&gt;%1&lt;/b&gt; è troppo complesso per essere mostrato: il suo markup è annidato troppo in profondità o contiene troppo per essere impaginato in una volta sola.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Guida di Gridora</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Collegamento: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Il programma non riesce a stabilire da quale cartella è stato avviato e ha cercato la guida solo in &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Impossibile controllare il file della guida &lt;b&gt;%1&lt;/b&gt; prima di mostrarlo: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>il programma che controlla i file della guida, gridora-help-check, non è installato o non può essere eseguito</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>il sistema non aveva più risorse per avviare il programma che controlla i file della guida (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>il programma che controlla i file della guida è terminato senza rispondere (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>il programma che controlla i file della guida non ha risposto entro %1 secondi</translation>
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
        <translation>croce</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>croce, nella linea vincente</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>cerchio, nella linea vincente</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Croce, riga %1, colonna %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Cerchio, riga %1, colonna %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partita è finita.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Riga %1, colonna %2 è già occupata.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Non tocca a te.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Linea vincente: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Tocca a: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Croci: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Cerchi: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Livello: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Guida</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Croci:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Cerchi:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Tocca a:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Nuova &amp;partita</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Pagina iniziale</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Sito dello s&amp;viluppatore</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Gridora</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Gridora</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Informazioni su Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 il team di Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programmazione e idea:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Il team di Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Croci</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Pareggio!</translation>
    </message>
</context>
</TS>
