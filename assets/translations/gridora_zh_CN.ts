<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>井字棋</translation>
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
        <translation>用法：gridora [选项]
在窗口中与电脑或朋友下井字棋。

  -h, --help     显示此帮助并退出
  -v, --version  显示名称和版本并退出

本游戏不接受其他参数。Qt 工具包自身的选项（例如会话管理器恢复游戏时使用的
-session 选项）会被接受并忽略。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>请尝试执行“gridora --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1获胜！</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>玩家2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>找不到帮助文件 &lt;b&gt;%1&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>帮助文件 &lt;b&gt;%1&lt;/b&gt; 不是普通文件。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>无法读取帮助文件 &lt;b&gt;%1&lt;/b&gt;：%2。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>帮助文件 &lt;b&gt;%1&lt;/b&gt; 太大：帮助文件最多 %2 KiB。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>帮助文件 &lt;b&gt;%1&lt;/b&gt; 过于复杂，无法显示：其标记嵌套过深，或内容过多，无法一次排版。</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>帮助不可用</translation>
    </message>
    <message>
        <source>Gridora Help</source>
        <translation>Gridora 帮助</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>链接：%1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>程序无法确定自己是从哪个文件夹启动的，只在 &lt;b&gt;%1&lt;/b&gt; 中查找了帮助。</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>无法在显示前检查帮助文件 &lt;b&gt;%1&lt;/b&gt;：%2。</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>检查帮助文件的程序 gridora-help-check 未安装或无法运行</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>系统已没有足够的资源来启动检查帮助文件的程序（%1）</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>检查帮助文件的程序未作答复就结束了（%1）</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>检查帮助文件的程序在 %1 秒内没有答复</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>叉</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>叉，在获胜连线上</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>圈，在获胜连线上</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>叉，第 %1 行，第 %2 列。</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>圈，第 %1 行，第 %2 列。</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>对局已结束。</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>第 %1 行，第 %2 列已被占用。</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>还没轮到你。</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>获胜连线：%1。</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>新游戏。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>轮到：%1。</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>叉方：%1。</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>圈方：%1。</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>难度：%1。</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>帮助菜单</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>叉方：</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>圈方：</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>轮到：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>难度：</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>新游戏(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>主页(&amp;O)</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>开发者网站(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>关于“Gridora”</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 Gridora 团队</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>编程与创意：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Gridora 团队</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>棋子</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>叉</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>对手</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>先手</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>平局！</translation>
    </message>
</context>
</TS>
