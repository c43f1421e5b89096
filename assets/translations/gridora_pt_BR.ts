<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>jogo da velha</translation>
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
        <translation>Uso: gridora [OPÇÃO]
Jogo da velha contra o computador ou um amigo, em uma janela.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra o nome e a versão e sai

O jogo não aceita outros argumentos. As opções próprias da biblioteca Qt,
como a opção -session com a qual um gerenciador de sessão restaura o jogo,
são aceitas e ignoradas.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>Experimente “gridora --help” para mais informações.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erro de escrita</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Jogador1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 venceu!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Jogador2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Gridora Help</source>
        <translation>Ajuda do Gridora</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não foi encontrado.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo de ajuda &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; é grande demais: um arquivo de ajuda tem no máximo %2 KiB.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; é complexo demais para ser exibido: sua marcação está aninhada em excesso ou contém demais para ser diagramada de uma vez.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>O programa não consegue determinar de qual pasta foi iniciado e procurou a ajuda apenas em &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Não foi possível verificar o arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; antes de exibi-lo: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>o programa que verifica os arquivos de ajuda, gridora-help-check, não está instalado ou não pode ser executado</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>o sistema não tinha mais recursos para iniciar o programa que verifica os arquivos de ajuda (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>o programa que verifica os arquivos de ajuda terminou sem dar resposta (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>o programa que verifica os arquivos de ajuda não respondeu em %1 segundos</translation>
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
        <translation>xis</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>bolinha</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>xis, na linha vencedora</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>bolinha, na linha vencedora</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>A partida terminou.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Linha %1, coluna %2 está ocupada.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Não é a sua vez.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Linha vencedora: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Xis, linha %1, coluna %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Bolinha, linha %1, coluna %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Vez de: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Xis: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Bolinha: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Nível: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Ajuda</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Status do jogo</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Xis:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Bolinha:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Vez de:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>No&amp;vo jogo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Página inicial</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Site do &amp;desenvolvedor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>Sobre o Gridora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 equipe Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Desenvolvimento e ideia:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Equipe Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Xis</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Bolinha</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Começa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Empate!</translation>
    </message>
</context>
</TS>
