<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BannerStrip</name>
    <message>
        <source>noughts and crosses</source>
        <extracomment>The banner&apos;s slogan: the game&apos;s common name</extracomment>
        <translation>крестики-нолики</translation>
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
        <translation>Использование: gridora [ПАРАМЕТР]
Крестики-нолики против компьютера или друга, в окне.

  -h, --help     показать эту справку и выйти
  -v, --version  показать название и версию и выйти

Других аргументов игра не принимает. Собственные параметры библиотеки Qt,
например параметр -session, с которым менеджер сеансов восстанавливает
игру, принимаются и не учитываются.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>Try &apos;gridora --help&apos; for more information.</source>
        <translation>По команде «gridora --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ошибка записи</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Player1</source>
        <extracomment>Player 1&apos;s default name, one word with the digit (also in Settings)</extracomment>
        <translation>Игрок1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s default name against the computer (also in Settings)</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The winner message; %1 is the winner&apos;s name</extracomment>
        <translation>%1 побеждает!</translation>
    </message>
    <message>
        <source>Easiest</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Player 2&apos;s default name, one word with the digit</extracomment>
        <translation>Игрок2</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Gridora Help</source>
        <translation>Справка Gridora</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be found.</source>
        <translation>Файл справки &lt;b&gt;%1&lt;/b&gt; не найден.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is not a regular file.</source>
        <translation>Файл справки &lt;b&gt;%1&lt;/b&gt; не является обычным файлом.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be read: %2.</source>
        <translation>Не удалось прочитать файл справки &lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too large: a help file holds at most %2 KiB.</source>
        <translation>Файл справки &lt;b&gt;%1&lt;/b&gt; слишком велик: файл справки занимает не более %2 КиБ.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; is too complex to show: its markup is nested too deeply or holds too much to lay out at once.</source>
        <translation>Файл справки &lt;b&gt;%1&lt;/b&gt; слишком сложен для показа: его разметка вложена слишком глубоко или содержит слишком много для вёрстки за один раз.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Справка недоступна</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Ссылка: %1</translation>
    </message>
    <message>
        <source>The program cannot tell which folder it was started from, and looked for the help only in &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Программа не может определить, из какой папки она запущена, и искала справку только в &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The help file &lt;b&gt;%1&lt;/b&gt; could not be checked before it is shown: %2.</source>
        <translation>Не удалось проверить файл справки &lt;b&gt;%1&lt;/b&gt; перед показом: %2.</translation>
    </message>
    <message>
        <source>the program that checks help files, gridora-help-check, is not installed or cannot be run</source>
        <translation>программа проверки файлов справки, gridora-help-check, не установлена или не может быть запущена</translation>
    </message>
    <message>
        <source>the system had no resources left to start the program that checks help files (%1)</source>
        <translation>системе не хватило ресурсов, чтобы запустить программу проверки файлов справки (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files ended without an answer (%1)</source>
        <translation>программа проверки файлов справки завершилась, не дав ответа (%1)</translation>
    </message>
    <message>
        <source>the program that checks help files did not answer within %1 seconds</source>
        <translation>программа проверки файлов справки не ответила в течение %1 секунд</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>cross</source>
        <translation>крестик</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>нолик</translation>
    </message>
    <message>
        <source>cross, in the winning line</source>
        <translation>крестик, в выигрышной линии</translation>
    </message>
    <message>
        <source>zero, in the winning line</source>
        <translation>нолик, в выигрышной линии</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>Row %1, column %2 is taken.</source>
        <translation>Ряд %1, столбец %2 занят.</translation>
    </message>
    <message>
        <source>It is not your turn.</source>
        <translation>Сейчас не ваш ход.</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <translation>Выигрышная линия: %1.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Cross, row %1, column %2.</source>
        <translation>Крестик, ряд %1, столбец %2.</translation>
    </message>
    <message>
        <source>Zero, row %1, column %2.</source>
        <translation>Нолик, ряд %1, столбец %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two spoken sentences, one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Move for: %1.</source>
        <translation>Ходит: %1.</translation>
    </message>
    <message>
        <source>Crosses: %1.</source>
        <translation>Крестики: %1.</translation>
    </message>
    <message>
        <source>Zeroes: %1.</source>
        <translation>Нолики: %1.</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Уровень: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two cells of the winning line, one after the other</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Меню «Справка»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Crosses:</source>
        <translation>Крестики:</translation>
    </message>
    <message>
        <source>Zeroes:</source>
        <translation>Нолики:</translation>
    </message>
    <message>
        <source>Move for:</source>
        <extracomment>Whose turn it is</extracomment>
        <translation>Ходит:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>N&amp;ew game</source>
        <translation>Новая &amp;игра</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Н&amp;овая</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>H&amp;ome page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>D&amp;eveloper&apos;s site</source>
        <translation>Сайт &amp;разработчика</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About &quot;Gridora&quot;</source>
        <translation>О программе «Gridora»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>© 2026 Gridora team</source>
        <translation>© 2026 команда Gridora</translation>
    </message>
    <message>
        <source>Programming and idea:</source>
        <translation>Разработка и идея:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>The Gridora team</source>
        <extracomment>The author line under &quot;Programming and idea:&quot;, when no other author is built in</extracomment>
        <translation>Команда Gridora</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Крестики</translation>
    </message>
    <message>
        <source>Zeroes</source>
        <translation>Нолики</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>opponent</comment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Человек</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Who moves first</extracomment>
        <translation>Начинает</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Соперник</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Draw!</source>
        <translation>Ничья!</translation>
    </message>
</context>
</TS>
