<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>morpion</translation>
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
        <translation>Utilisation&#xa0;: gridora [OPTION]
Morpion contre l’ordinateur ou contre un ami, dans une fenêtre.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher le nom et la version et quitter

Le jeu ne prend aucun autre argument. Les options propres à la bibliothèque
Qt, comme l’option -session avec laquelle un gestionnaire de sessions
restaure le jeu, sont acceptées et ignorées.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;gridora --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d’écriture</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Joueur1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 a gagné&#x202f;!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Joueur2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Gridora Help</source>
        <translation>Aide de Gridora</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est introuvable.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est trop volumineux&#xa0;: un fichier d’aide fait au plus %2&#xa0;Kio.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; est trop complexe pour être affiché&#xa0;: son balisage est trop imbriqué ou trop lourd à mettre en page d’un coup.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Le programme ne peut pas déterminer depuis quel dossier il a été lancé et n’a cherché l’aide que dans &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; n’a pas pu être vérifié avant son affichage&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>le programme qui vérifie les fichiers d’aide, gridora-help-check, n’est pas installé ou ne peut pas être exécuté</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>le système n’avait plus les ressources nécessaires pour lancer le programme qui vérifie les fichiers d’aide (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>le programme qui vérifie les fichiers d’aide s’est terminé sans répondre (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>le programme qui vérifie les fichiers d’aide n’a pas répondu dans les %1&#xa0;secondes</translation>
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
        <translation>croix</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>croix, dans la ligne gagnante</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>rond, dans la ligne gagnante</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Ligne %1, colonne %2 est déjà prise.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Ce n’est pas votre tour.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Ligne gagnante&#xa0;: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Croix, ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Rond, ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Au tour de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Croix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Ronds&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Niveau&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Croix&#xa0;:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Ronds&#xa0;:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Au tour de&#xa0;:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Nou&amp;velle partie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>Page d’&amp;accueil</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Site du &amp;développeur</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos de Gridora</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Informations sur Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 l’équipe Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Programmation et idée&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>L’équipe Gridora</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Ronds</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Commence</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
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
        <translation>Match nul&#x202f;!</translation>
    </message>
</context>
</TS>
