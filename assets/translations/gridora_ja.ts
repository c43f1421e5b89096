<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>三目並べ</translation>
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
        <translation>使い方: gridora [オプション]
CPU や友だちと三目並べで対戦するゲームです（ウィンドウで遊びます）。

  -h, --help     このヘルプを表示して終了する
  -v, --version  名前とバージョンを表示して終了する

このゲームはほかの引数を取りません。Qt ツールキット自体のオプション
（セッションマネージャーがゲームを復元するときの -session オプションなど）は
受け付けますが、無視します。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>詳しくは「gridora --help」を実行してください。</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>1P</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1の勝ち！</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>2P</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; が見つかりません。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; が大きすぎます。ヘルプファイルは最大 %2 KiB までです。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; は複雑すぎて表示できません。マークアップの入れ子が深すぎるか、一度にレイアウトするには内容が多すぎます。</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>ヘルプを利用できません</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Gridora ヘルプ</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>リンク: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>プログラムは自分がどのフォルダーから起動されたかを判別できないため、ヘルプを &lt;b&gt;%1&lt;/b&gt; でのみ探しました。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>ヘルプファイル &lt;b&gt;%1&lt;/b&gt; を表示する前に検査できませんでした: %2。</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>ヘルプファイルを検査するプログラム gridora-help-check がインストールされていないか、実行できません</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>ヘルプファイルを検査するプログラムを起動するためのリソースがシステムに残っていませんでした (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>ヘルプファイルを検査するプログラムが応答しないまま終了しました (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>ヘルプファイルを検査するプログラムが %1 秒以内に応答しませんでした</translation>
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
        <translation>バツ</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>マル</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>バツ、勝ちライン</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>マル、勝ちライン</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>バツ、%1行%2列。</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>マル、%1行%2列。</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>ゲームは終了しました。</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>%1行%2列は埋まっています。</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>あなたの番ではありません。</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>勝ちライン：%1。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新規ゲーム。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>手番：%1。</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>バツ：%1。</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>マル：%1。</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>レベル：%1。</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>ヘルプメニュー</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>バツ:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>マル:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>手番:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>新規ゲーム(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>ホームページ(&amp;O)</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>開発者のサイト(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>「Gridora」について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 Gridora チーム</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>企画・プログラム:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Gridora チーム</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>1P</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>バツ</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>マル</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>対戦相手</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>先手</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>引き分け！</translation>
    </message>
</context>
</TS>
